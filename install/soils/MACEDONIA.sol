 .Sol file Soil: MACEDONIA  ZEL Calculator installation data
 Soil Name: MACEDONIA
 Soil Hydrologic Group: C
 Maximum rooting depth(m) : 1500.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SIL-SICL-C-C
 Depth                [mm]:      200.00      500.00     1100.00     1500.00
 Bulk Density Moist [g/cc]:        1.39        1.45        1.34        1.31
 Ave. AW Incl. Rock Frag  :        0.18        0.16        0.12        0.11
 Ksat. (est.)      [mm/hr]:       13.68        2.92        0.96        0.64
 Organic Carbon [weight %]:        1.40        0.40        0.20        0.10
 Clay           [weight %]:       16.00       30.00       48.00       52.00
 Silt           [weight %]:       64.00       55.00       35.00       30.00
 Sand           [weight %]:       20.00       15.00       17.00       18.00
 Rock Fragments   [vol. %]:        5.00        5.00       10.00       15.00
 Soil Albedo (Moist)      :        0.23        0.46        0.52        0.56
 Erosion K                :        0.19        0.22        0.17        0.16
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
                              
