 .Sol file Soil: MOKO  ZEL Calculator installation data
 Soil Name: MOKO
 Soil Hydrologic Group: D
 Maximum rooting depth(m) :  250.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : CL-CL-WB
 Depth                [mm]:       50.00      250.00      400.00
 Bulk Density Moist [g/cc]:        1.21        1.31        2.00
 Ave. AW Incl. Rock Frag  :        0.05        0.04        0.01
 Ksat. (est.)      [mm/hr]:       15.24       15.24        2.00
 Organic Carbon [weight %]:        3.50        2.50        0.00
 Clay           [weight %]:       28.00       28.00       10.00
 Silt           [weight %]:       37.00       37.00       30.00
 Sand           [weight %]:       35.00       35.00       60.00
 Rock Fragments   [vol. %]:       70.00       75.00       90.00
 Soil Albedo (Moist)      :        0.05        0.11        0.60
 Erosion K                :        0.18        0.24        0.00
 Salinity (EC, Form 5)    :        0.00        0.00        0.00
                              
