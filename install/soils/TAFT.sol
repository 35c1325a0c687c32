 .Sol file Soil: TAFT  ZEL Calculator installation data
 Soil Name: TAFT
 Soil Hydrologic Group: D
 Maximum rooting depth(m) :  710.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SIL-SIL-SIL-SICL
 Depth                [mm]:      230.00      710.00     1630.00     2030.00
 Bulk Density Moist [g/cc]:        1.45        1.51        1.68        1.41
 Ave. AW Incl. Rock Frag  :        0.20        0.19        0.17        0.15
 Ksat. (est.)      [mm/hr]:       11.39        3.74        1.52        1.71
 Organic Carbon [weight %]:        1.00        0.30        0.15        0.10
 Clay           [weight %]:       14.00       22.00       25.00       38.00
 Silt           [weight %]:       70.00       66.00       64.00       50.00
 Sand           [weight %]:       16.00       12.00       11.00       12.00
 Rock Fragments   [vol. %]:        0.00        0.00        1.00        2.00
 Soil Albedo (Moist)      :        0.30        0.49        0.54        0.56
 Erosion K                :        0.33        0.33        0.54        0.39
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
                              
