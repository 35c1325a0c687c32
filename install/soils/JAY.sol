 .Sol file Soil: JAY  ZEL Calculator installation data
 Soil Name: JAY
 Soil Hydrologic Group: C
 Maximum rooting depth(m) :  700.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SIL-SIL-SIL-C
 Depth                [mm]:      200.00      700.00     1200.00     1700.00
 Bulk Density Moist [g/cc]:        1.41        1.48        1.68        1.34
 Ave. AW Incl. Rock Frag  :        0.20        0.19        0.15        0.11
 Ksat. (est.)      [mm/hr]:       12.26        3.17        0.27        0.64
 Organic Carbon [weight %]:        1.20        0.30        0.15        0.10
 Clay           [weight %]:       15.00       25.00       26.00       50.00
 Silt           [weight %]:       70.00       65.00       60.00       30.00
 Sand           [weight %]:       15.00       10.00       14.00       20.00
 Rock Fragments   [vol. %]:        0.00        0.00        5.00       15.00
 Soil Albedo (Moist)      :        0.26        0.49        0.54        0.56
 Erosion K                :        0.24        0.29        0.24        0.16
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
                              
