 .Sol file Soil: LINKER  ZEL Calculator installation data
 Soil Name: LINKER
 Soil Hydrologic Group: B
 Maximum rooting depth(m) :  800.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : L-CL-L-WB
 Depth                [mm]:      180.00      650.00      800.00      950.00
 Bulk Density Moist [g/cc]:        1.48        1.52        1.57        2.00
 Ave. AW Incl. Rock Frag  :        0.13        0.13        0.10        0.01
 Ksat. (est.)      [mm/hr]:       28.60        4.38        5.02        1.00
 Organic Carbon [weight %]:        1.20        0.40        0.20        0.00
 Clay           [weight %]:       12.00       28.00       24.00        5.00
 Silt           [weight %]:       40.00       35.00       32.00       15.00
 Sand           [weight %]:       48.00       37.00       44.00       80.00
 Rock Fragments   [vol. %]:        3.00        5.00       20.00       90.00
 Soil Albedo (Moist)      :        0.26        0.46        0.52        0.60
 Erosion K                :        0.16        0.17        0.17        0.00
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
                              
