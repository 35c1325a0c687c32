 .Sol file Soil: SUMMIT  ZEL Calculator installation data
 Soil Name: SUMMIT
 Soil Hydrologic Group: D
 Maximum rooting depth(m) : 2260.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.800
 Texture 1                : SICL-SICL-SICL-SIC-SIC
 Depth                [mm]:      180.00      330.00      530.00     1650.00     2260.00
 Bulk Density Moist [g/cc]:        1.17        1.24        1.31        1.27        1.30
 Ave. AW Incl. Rock Frag  :        0.17        0.16        0.16        0.13        0.14
 Ksat. (est.)      [mm/hr]:       12.42        7.66        4.24        2.01        1.56
 Organic Carbon [weight %]:        2.80        2.00        1.20        0.60        0.30
 Clay           [weight %]:       35.00       36.00       38.00       50.00       48.00
 Silt           [weight %]:       55.00       54.00       52.00       42.00       42.00
 Sand           [weight %]:       10.00       10.00       10.00        8.00       10.00
 Rock Fragments   [vol. %]:        0.00        0.00        0.00        0.00        2.00
 Soil Albedo (Moist)      :        0.09        0.15        0.26        0.40        0.49
 Erosion K                :        0.23        0.27        0.35        0.27        0.29
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00        0.00
                              
