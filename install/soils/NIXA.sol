 .Sol file Soil: NIXA  ZEL Calculator installation data
 Soil Name: NIXA
 Soil Hydrologic Group: D
 Maximum rooting depth(m) : 1120.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SIL-SIL-SIL-SIL-SICL
 Depth                [mm]:       50.00      280.00      560.00     1120.00     1830.00
 Bulk Density Moist [g/cc]:        1.37        1.54        1.54        1.74        1.42
 Ave. AW Incl. Rock Frag  :        0.12        0.12        0.07        0.05        0.03
 Ksat. (est.)      [mm/hr]:        8.47        4.06        1.69        0.13        0.28
 Organic Carbon [weight %]:        1.50        0.50        0.30        0.15        0.10
 Clay           [weight %]:       14.00       14.00       18.00       20.00       35.00
 Silt           [weight %]:       68.00       68.00       64.00       62.00       55.00
 Sand           [weight %]:       18.00       18.00       18.00       18.00       10.00
 Rock Fragments   [vol. %]:       40.00       40.00       60.00       70.00       80.00
 Soil Albedo (Moist)      :        0.21        0.43        0.49        0.54        0.56
 Erosion K                :        0.33        0.33        0.33        0.33        0.45
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00        0.00
                              
