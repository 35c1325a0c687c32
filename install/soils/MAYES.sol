 .Sol file Soil: MAYES  ZEL Calculator installation data
 Soil Name: MAYES
 Soil Hydrologic Group: D
 Maximum rooting depth(m) : 1520.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.700
 Texture 1                : SICL-SICL-C-C
 Depth                [mm]:      230.00      360.00     1090.00     1520.00
 Bulk Density Moist [g/cc]:        1.20        1.27        1.40        1.39
 Ave. AW Incl. Rock Frag  :        0.18        0.17        0.13        0.14
 Ksat. (est.)      [mm/hr]:       13.21        7.69        0.94        1.52
 Organic Carbon [weight %]:        2.50        1.80        0.80        0.30
 Clay           [weight %]:       30.00       33.00       45.00       42.00
 Silt           [weight %]:       58.00       56.00       38.00       38.00
 Sand           [weight %]:       12.00       11.00       17.00       20.00
 Rock Fragments   [vol. %]:        0.00        0.00        0.00        0.00
 Soil Albedo (Moist)      :        0.11        0.17        0.35        0.49
 Erosion K                :        0.30        0.31        0.30        0.32
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
                              
