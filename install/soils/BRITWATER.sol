 .Sol file Soil: BRITWATER  ZEL Calculator installation data
 Soil Name: BRITWATER
 Soil Hydrologic Group: B
 Maximum rooting depth(m) : 1800.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SIL-SIL-CL
 Depth                [mm]:      250.00      800.00     1800.00
 Bulk Density Moist [g/cc]:        1.39        1.49        1.51
 Ave. AW Incl. Rock Frag  :        0.15        0.10        0.07
 Ksat. (est.)      [mm/hr]:       13.21        2.88        1.30
 Organic Carbon [weight %]:        1.50        0.50        0.20
 Clay           [weight %]:       15.00       25.00       30.00
 Silt           [weight %]:       60.00       50.00       40.00
 Sand           [weight %]:       25.00       25.00       30.00
 Rock Fragments   [vol. %]:       20.00       35.00       50.00
 Soil Albedo (Moist)      :        0.21        0.43        0.52
 Erosion K                :        0.17        0.19        0.17
 Salinity (EC, Form 5)    :        0.00        0.00        0.00
                              
