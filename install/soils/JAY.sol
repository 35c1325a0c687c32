 .Sol file Soil: JAY  ZEL Calculator installation data
 Soil Name: JAY
 Soil Hydrologic Group: C
 Maximum rooting depth(m) :  640.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SIL-SIL-SIL-SIL-SICL
 Depth                [mm]:      230.00      410.00      640.00     1420.00     1830.00
 Bulk Density Moist [g/cc]:        1.28        1.38        1.48        1.67        1.62
 Ave. AW Incl. Rock Frag  :        0.21        0.20        0.18        0.17        0.15
 Ksat. (est.)      [mm/hr]:       20.13       15.24       15.24        1.52        1.52
 Organic Carbon [weight %]:        2.00        1.30        0.40        0.20        0.10
 Clay           [weight %]:       16.00       18.00       24.00       25.00       32.00
 Silt           [weight %]:       68.00       67.00       65.00       64.00       58.00
 Sand           [weight %]:       16.00       15.00       11.00       11.00       10.00
 Rock Fragments   [vol. %]:        0.00        0.00        1.00        2.00        3.00
 Soil Albedo (Moist)      :        0.15        0.24        0.46        0.52        0.56
 Erosion K                :        0.33        0.33        0.33        0.54        0.46
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00        0.00
                              
