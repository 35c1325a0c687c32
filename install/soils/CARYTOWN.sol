 .Sol file Soil: CARYTOWN  ZEL Calculator installation data
 Soil Name: CARYTOWN
 Soil Hydrologic Group: D
 Maximum rooting depth(m) :  900.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.700
 Texture 1                : SIL-SIL-SIC-SICL
 Depth                [mm]:      200.00      330.00      900.00     1500.00
 Bulk Density Moist [g/cc]:        1.42        1.55        1.47        1.57
 Ave. AW Incl. Rock Frag  :        0.20        0.19        0.13        0.14
 Ksat. (est.)      [mm/hr]:       11.07        7.46        0.25        0.23
 Organic Carbon [weight %]:        1.10        0.40        0.30        0.10
 Clay           [weight %]:       16.00       14.00       45.00       38.00
 Silt           [weight %]:       68.00       68.00       42.00       45.00
 Sand           [weight %]:       16.00       18.00       13.00       17.00
 Rock Fragments   [vol. %]:        0.00        0.00        0.00        0.00
 Soil Albedo (Moist)      :        0.28        0.46        0.49        0.56
 Erosion K                :        0.24        0.25        0.19        0.19
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
                              
