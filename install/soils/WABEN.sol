 .Sol file Soil: WABEN  ZEL Calculator installation data
 Soil Name: WABEN
 Soil Hydrologic Group: A
 Maximum rooting depth(m) : 1830.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SIL-SIL-SIL-SIL
 Depth                [mm]:      130.00      380.00     1020.00     1830.00
 Bulk Density Moist [g/cc]:        1.37        1.55        1.51        1.58
 Ave. AW Incl. Rock Frag  :        0.11        0.11        0.07        0.05
 Ksat. (est.)      [mm/hr]:       50.80       50.80       50.80       50.80
 Organic Carbon [weight %]:        1.50        0.40        0.30        0.10
 Clay           [weight %]:       14.00       14.00       22.00       18.00
 Silt           [weight %]:       66.00       66.00       62.00       62.00
 Sand           [weight %]:       20.00       20.00       16.00       20.00
 Rock Fragments   [vol. %]:       45.00       40.00       60.00       70.00
 Soil Albedo (Moist)      :        0.21        0.46        0.49        0.56
 Erosion K                :        0.32        0.32        0.48        0.33
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
                              
