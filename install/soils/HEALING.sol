 .Sol file Soil: HEALING  ZEL Calculator installation data
 Soil Name: HEALING
 Soil Hydrologic Group: B
 Maximum rooting depth(m) : 1830.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SIL-SIL-SIL-SIL
 Depth                [mm]:      380.00      690.00     1270.00     1830.00
 Bulk Density Moist [g/cc]:        1.28        1.45        1.48        1.50
 Ave. AW Incl. Rock Frag  :        0.20        0.19        0.17        0.14
 Ksat. (est.)      [mm/hr]:       17.62       15.24       15.24       15.24
 Organic Carbon [weight %]:        2.00        0.60        0.30        0.20
 Clay           [weight %]:       18.00       24.00       26.00       26.00
 Silt           [weight %]:       66.00       64.00       62.00       58.00
 Sand           [weight %]:       16.00       12.00       12.00       16.00
 Rock Fragments   [vol. %]:        2.00        0.00        5.00       20.00
 Soil Albedo (Moist)      :        0.15        0.40        0.49        0.52
 Erosion K                :        0.33        0.47        0.47        0.46
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
                              
