 .Sol file Soil: MAYES  ZEL Calculator installation data
 Soil Name: MAYES
 Soil Hydrologic Group: D
 Maximum rooting depth(m) : 1600.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.700
 Texture 1                : SICL-C-C
 Depth                [mm]:      350.00      900.00     1600.00
 Bulk Density Moist [g/cc]:        1.25        1.34        1.32
 Ave. AW Incl. Rock Frag  :        0.16        0.13        0.14
 Ksat. (est.)      [mm/hr]:        8.20        0.92        1.45
 Organic Carbon [weight %]:        2.20        0.80        0.40
 Clay           [weight %]:       35.00       50.00       48.00
 Silt           [weight %]:       50.00       38.00       38.00
 Sand           [weight %]:       15.00       12.00       14.00
 Rock Fragments   [vol. %]:        0.00        0.00        0.00
 Soil Albedo (Moist)      :        0.13        0.35        0.46
 Erosion K                :        0.16        0.18        0.18
 Salinity (EC, Form 5)    :        0.00        0.00        0.00
                              
