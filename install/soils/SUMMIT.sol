 .Sol file Soil: SUMMIT  ZEL Calculator installation data
 Soil Name: SUMMIT
 Soil Hydrologic Group: D
 Maximum rooting depth(m) : 1600.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.800
 Texture 1                : SICL-SIC-SIC
 Depth                [mm]:      400.00     1000.00     1600.00
 Bulk Density Moist [g/cc]:        1.21        1.27        1.31
 Ave. AW Incl. Rock Frag  :        0.16        0.13        0.14
 Ksat. (est.)      [mm/hr]:       10.00        2.05        1.48
 Organic Carbon [weight %]:        2.50        0.80        0.30
 Clay           [weight %]:       35.00       50.00       48.00
 Silt           [weight %]:       52.00       40.00       40.00
 Sand           [weight %]:       13.00       10.00       12.00
 Rock Fragments   [vol. %]:        0.00        0.00        0.00
 Soil Albedo (Moist)      :        0.11        0.35        0.49
 Erosion K                :        0.17        0.20        0.19
 Salinity (EC, Form 5)    :        0.00        0.00        0.00
                              
