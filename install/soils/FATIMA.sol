 .Sol file Soil: FATIMA  ZEL Calculator installation data
 Soil Name: FATIMA
 Soil Hydrologic Group: B
 Maximum rooting depth(m) : 1600.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SIL-SICL-SIL
 Depth                [mm]:      400.00     1100.00     1600.00
 Bulk Density Moist [g/cc]:        1.29        1.42        1.51
 Ave. AW Incl. Rock Frag  :        0.19        0.17        0.16
 Ksat. (est.)      [mm/hr]:       16.61        4.88        5.05
 Organic Carbon [weight %]:        2.00        0.80        0.40
 Clay           [weight %]:       20.00       28.00       24.00
 Silt           [weight %]:       62.00       55.00       52.00
 Sand           [weight %]:       18.00       17.00       24.00
 Rock Fragments   [vol. %]:        0.00        0.00        0.00
 Soil Albedo (Moist)      :        0.15        0.35        0.46
 Erosion K                :        0.18        0.21        0.19
 Salinity (EC, Form 5)    :        0.00        0.00        0.00
                              
