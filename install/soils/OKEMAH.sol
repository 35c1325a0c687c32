 .Sol file Soil: OKEMAH  ZEL Calculator installation data
 Soil Name: OKEMAH
 Soil Hydrologic Group: C
 Maximum rooting depth(m) : 1600.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.600
 Texture 1                : SIL-SICL-SIC
 Depth                [mm]:      350.00      800.00     1600.00
 Bulk Density Moist [g/cc]:        1.33        1.38        1.35
 Ave. AW Incl. Rock Frag  :        0.18        0.15        0.14
 Ksat. (est.)      [mm/hr]:       13.67        2.51        1.50
 Organic Carbon [weight %]:        1.80        0.60        0.30
 Clay           [weight %]:       22.00       38.00       45.00
 Silt           [weight %]:       55.00       45.00       40.00
 Sand           [weight %]:       23.00       17.00       15.00
 Rock Fragments   [vol. %]:        0.00        0.00        0.00
 Soil Albedo (Moist)      :        0.17        0.40        0.49
 Erosion K                :        0.16        0.19        0.18
 Salinity (EC, Form 5)    :        0.00        0.00        0.00
                              
