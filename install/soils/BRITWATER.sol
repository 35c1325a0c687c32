 .Sol file Soil: BRITWATER  ZEL Calculator installation data
 Soil Name: BRITWATER
 Soil Hydrologic Group: B
 Maximum rooting depth(m) : 1880.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SIL-SICL-SICL-SICL-SIC
 Depth                [mm]:      150.00      560.00      890.00     1520.00     1880.00
 Bulk Density Moist [g/cc]:        1.45        1.43        1.43        1.43        1.38
 Ave. AW Incl. Rock Frag  :        0.16        0.13        0.10        0.08        0.07
 Ksat. (est.)      [mm/hr]:       15.24       15.24       15.24       15.24       15.24
 Organic Carbon [weight %]:        1.00        0.40        0.30        0.20        0.10
 Clay           [weight %]:       16.00       32.00       34.00       35.00       42.00
 Silt           [weight %]:       62.00       54.00       52.00       50.00       45.00
 Sand           [weight %]:       22.00       14.00       14.00       15.00       13.00
 Rock Fragments   [vol. %]:       15.00       20.00       40.00       50.00       50.00
 Soil Albedo (Moist)      :        0.30        0.46        0.49        0.52        0.56
 Erosion K                :        0.32        0.38        0.36        0.36        0.29
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00        0.00
                              
