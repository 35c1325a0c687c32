 .Sol file Soil: CAPTINA  ZEL Calculator installation data
 Soil Name: CAPTINA
 Soil Hydrologic Group: C
 Maximum rooting depth(m) : 1300.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SIL-SIL-SICL-SICL-C
 Depth                [mm]:      230.00      360.00      640.00     1470.00     2030.00
 Bulk Density Moist [g/cc]:        1.41        1.51        1.44        1.65        1.36
 Ave. AW Incl. Rock Frag  :        0.20        0.19        0.17        0.15        0.04
 Ksat. (est.)      [mm/hr]:       15.24       15.24       15.24        1.52        1.52
 Organic Carbon [weight %]:        1.20        0.40        0.30        0.15        0.10
 Clay           [weight %]:       15.00       20.00       30.00       30.00       50.00
 Silt           [weight %]:       68.00       66.00       60.00       56.00       25.00
 Sand           [weight %]:       17.00       14.00       10.00       14.00       25.00
 Rock Fragments   [vol. %]:        0.00        1.00        1.00        5.00       70.00
 Soil Albedo (Moist)      :        0.26        0.46        0.49        0.54        0.56
 Erosion K                :        0.33        0.33        0.42        0.47        0.23
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00        0.00
                              
