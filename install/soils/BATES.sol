 .Sol file Soil: BATES  ZEL Calculator installation data
 Soil Name: BATES
 Soil Hydrologic Group: B
 Maximum rooting depth(m) :  950.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : L-CL-CL-WB
 Depth                [mm]:      300.00      800.00      950.00     1100.00
 Bulk Density Moist [g/cc]:        1.33        1.46        1.52        2.00
 Ave. AW Incl. Rock Frag  :        0.16        0.14        0.11        0.01
 Ksat. (est.)      [mm/hr]:       23.39        4.22        3.12        1.50
 Organic Carbon [weight %]:        2.20        0.70        0.30        0.00
 Clay           [weight %]:       18.00       30.00       28.00        5.00
 Silt           [weight %]:       45.00       40.00       38.00       15.00
 Sand           [weight %]:       37.00       30.00       34.00       80.00
 Rock Fragments   [vol. %]:        1.00        3.00       20.00       90.00
 Soil Albedo (Moist)      :        0.13        0.37        0.49        0.60
 Erosion K                :        0.14        0.17        0.17        0.00
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
                              
