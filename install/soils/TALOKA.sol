 .Sol file Soil: TALOKA  ZEL Calculator installation data
 Soil Name: TALOKA
 Soil Hydrologic Group: D
 Maximum rooting depth(m) : 1100.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.600
 Texture 1                : SIL-SIL-SIC-SICL
 Depth                [mm]:      250.00      450.00     1100.00     1600.00
 Bulk Density Moist [g/cc]:        1.39        1.55        1.46        1.42
 Ave. AW Incl. Rock Frag  :        0.21        0.20        0.13        0.15
 Ksat. (est.)      [mm/hr]:       13.18        6.89        0.30        1.72
 Organic Carbon [weight %]:        1.30        0.40        0.30        0.10
 Clay           [weight %]:       15.00       14.00       45.00       38.00
 Silt           [weight %]:       70.00       70.00       45.00       45.00
 Sand           [weight %]:       15.00       16.00       10.00       17.00
 Rock Fragments   [vol. %]:        0.00        0.00        0.00        0.00
 Soil Albedo (Moist)      :        0.24        0.46        0.49        0.56
 Erosion K                :        0.24        0.27        0.22        0.19
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
                              
