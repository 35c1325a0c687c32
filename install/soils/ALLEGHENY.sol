 .Sol file Soil: ALLEGHENY  ZEL Calculator installation data
 Soil Name: ALLEGHENY
 Soil Hydrologic Group: B
 Maximum rooting depth(m) : 2260.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : L-L-SL-SL
 Depth                [mm]:      200.00      840.00     1830.00     2260.00
 Bulk Density Moist [g/cc]:        1.46        1.55        1.62        1.62
 Ave. AW Incl. Rock Frag  :        0.14        0.13        0.09        0.08
 Ksat. (est.)      [mm/hr]:       18.11       15.24       23.62       34.46
 Organic Carbon [weight %]:        1.20        0.40        0.15        0.10
 Clay           [weight %]:       16.00       22.00       13.00       10.00
 Silt           [weight %]:       45.00       40.00       28.00       26.00
 Sand           [weight %]:       39.00       38.00       59.00       64.00
 Rock Fragments   [vol. %]:        2.00        5.00        5.00        5.00
 Soil Albedo (Moist)      :        0.26        0.46        0.54        0.56
 Erosion K                :        0.33        0.37        0.36        0.36
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
                              
