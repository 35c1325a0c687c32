 .Sol file Soil: TONTI  ZEL Calculator installation data
 Soil Name: TONTI
 Soil Hydrologic Group: C
 Maximum rooting depth(m) :  580.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SIL-SIL-SIL-C
 Depth                [mm]:      180.00      580.00     1100.00     1700.00
 Bulk Density Moist [g/cc]:        1.42        1.51        1.73        1.30
 Ave. AW Incl. Rock Frag  :        0.16        0.13        0.08        0.09
 Ksat. (est.)      [mm/hr]:       13.35        3.10        0.33        0.35
 Organic Carbon [weight %]:        1.30        0.30        0.15        0.10
 Clay           [weight %]:       14.00       24.00       24.00       55.00
 Silt           [weight %]:       62.00       56.00       50.00       25.00
 Sand           [weight %]:       24.00       20.00       26.00       20.00
 Rock Fragments   [vol. %]:       15.00       20.00       40.00       30.00
 Soil Albedo (Moist)      :        0.24        0.49        0.54        0.56
 Erosion K                :        0.18        0.21        0.19        0.15
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
                              
