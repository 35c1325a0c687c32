 .Sol file Soil: FATIMA  ZEL Calculator installation data
 Soil Name: FATIMA
 Soil Hydrologic Group: B
 Maximum rooting depth(m) : 1630.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SIL-SIL-SIL-SIL-SIL
 Depth                [mm]:      180.00      300.00      760.00     1090.00     1630.00
 Bulk Density Moist [g/cc]:        1.23        1.30        1.44        1.48        1.53
 Ave. AW Incl. Rock Frag  :        0.20        0.20        0.19        0.18        0.18
 Ksat. (est.)      [mm/hr]:       19.48       15.24       15.24       15.24       15.24
 Organic Carbon [weight %]:        2.30        1.80        0.80        0.50        0.30
 Clay           [weight %]:       20.00       21.00       22.00       22.00       20.00
 Silt           [weight %]:       64.00       64.00       63.00       63.00       62.00
 Sand           [weight %]:       16.00       15.00       15.00       15.00       18.00
 Rock Fragments   [vol. %]:        0.00        0.00        0.00        0.00        0.00
 Soil Albedo (Moist)      :        0.12        0.17        0.35        0.43        0.49
 Erosion K                :        0.33        0.33        0.33        0.33        0.33
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00        0.00
                              
