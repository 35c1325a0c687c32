 .Sol file Soil: NOARK  ZEL Calculator installation data
 Soil Name: NOARK
 Soil Hydrologic Group: B
 Maximum rooting depth(m) : 1800.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.550
 Texture 1                : SIL-SIL-C-C
 Depth                [mm]:      150.00      400.00     1000.00     1800.00
 Bulk Density Moist [g/cc]:        1.40        1.56        1.39        1.24
 Ave. AW Incl. Rock Frag  :        0.13        0.10        0.08        0.08
 Ksat. (est.)      [mm/hr]:       14.10        5.34        0.51        0.30
 Organic Carbon [weight %]:        1.50        0.40        0.20        0.10
 Clay           [weight %]:       12.00       14.00       45.00       60.00
 Silt           [weight %]:       60.00       58.00       30.00       22.00
 Sand           [weight %]:       28.00       28.00       25.00       18.00
 Rock Fragments   [vol. %]:       30.00       40.00       40.00       30.00
 Soil Albedo (Moist)      :        0.21        0.46        0.52        0.56
 Erosion K                :        0.17        0.20        0.15        0.14
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
                              
