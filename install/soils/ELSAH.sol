 .Sol file Soil: ELSAH  ZEL Calculator installation data
 Soil Name: ELSAH
 Soil Hydrologic Group: B
 Maximum rooting depth(m) : 1500.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SIL-L-SL
 Depth                [mm]:      250.00      800.00     1500.00
 Bulk Density Moist [g/cc]:        1.36        1.57        1.61
 Ave. AW Incl. Rock Frag  :        0.13        0.06        0.03
 Ksat. (est.)      [mm/hr]:       16.53       10.24       11.43
 Organic Carbon [weight %]:        1.80        0.50        0.20
 Clay           [weight %]:       14.00       10.00        8.00
 Silt           [weight %]:       55.00       40.00       30.00
 Sand           [weight %]:       31.00       50.00       62.00
 Rock Fragments   [vol. %]:       25.00       55.00       65.00
 Soil Albedo (Moist)      :        0.17        0.43        0.52
 Erosion K                :        0.15        0.18        0.18
 Salinity (EC, Form 5)    :        0.00        0.00        0.00
                              
