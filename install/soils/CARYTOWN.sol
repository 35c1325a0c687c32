 .Sol file Soil: CARYTOWN  ZEL Calculator installation data
 Soil Name: CARYTOWN
 Soil Hydrologic Group: D
 Maximum rooting depth(m) : 1220.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.600
 Texture 1                : SIL-SIL-C-C-SICL
 Depth                [mm]:      230.00      380.00      910.00     1220.00     1830.00
 Bulk Density Moist [g/cc]:        1.41        1.55        1.42        1.43        1.42
 Ave. AW Incl. Rock Frag  :        0.20        0.20        0.12        0.13        0.16
 Ksat. (est.)      [mm/hr]:       11.91        6.89        0.24        0.55        1.52
 Organic Carbon [weight %]:        1.20        0.40        0.40        0.20        0.10
 Clay           [weight %]:       16.00       14.00       50.00       45.00       35.00
 Silt           [weight %]:       68.00       70.00       38.00       38.00       55.00
 Sand           [weight %]:       16.00       16.00       12.00       17.00       10.00
 Rock Fragments   [vol. %]:        0.00        0.00        0.00        0.00        0.00
 Soil Albedo (Moist)      :        0.26        0.46        0.46        0.52        0.56
 Erosion K                :        0.33        0.33        0.29        0.31        0.45
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00        0.00
                              
