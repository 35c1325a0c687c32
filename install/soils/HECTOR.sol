 .Sol file Soil: HECTOR  ZEL Calculator installation data
 Soil Name: HECTOR
 Soil Hydrologic Group: D
 Maximum rooting depth(m) :  350.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SL-SL-WB
 Depth                [mm]:      100.00      350.00      500.00
 Bulk Density Moist [g/cc]:        1.45        1.58        2.00
 Ave. AW Incl. Rock Frag  :        0.09        0.07        0.01
 Ksat. (est.)      [mm/hr]:       34.22       15.29        1.00
 Organic Carbon [weight %]:        1.50        0.50        0.00
 Clay           [weight %]:       10.00       14.00        5.00
 Silt           [weight %]:       30.00       28.00       15.00
 Sand           [weight %]:       60.00       58.00       80.00
 Rock Fragments   [vol. %]:       20.00       30.00       90.00
 Soil Albedo (Moist)      :        0.21        0.43        0.60
 Erosion K                :        0.15        0.17        0.00
 Salinity (EC, Form 5)    :        0.00        0.00        0.00
                              
