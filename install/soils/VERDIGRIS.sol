 .Sol file Soil: VERDIGRIS  ZEL Calculator installation data
 Soil Name: VERDIGRIS
 Soil Hydrologic Group: B
 Maximum rooting depth(m) : 1520.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SIL-SIL-SIL-SIL
 Depth                [mm]:      180.00      710.00     1170.00     1520.00
 Bulk Density Moist [g/cc]:        1.19        1.26        1.39        1.46
 Ave. AW Incl. Rock Frag  :        0.22        0.21        0.20        0.20
 Ksat. (est.)      [mm/hr]:       17.18       15.24       15.24       15.24
 Organic Carbon [weight %]:        2.30        1.80        0.80        0.40
 Clay           [weight %]:       22.00       24.00       26.00       24.00
 Silt           [weight %]:       73.00       71.00       70.00       71.00
 Sand           [weight %]:        5.00        5.00        4.00        5.00
 Rock Fragments   [vol. %]:        0.00        0.00        0.00        0.00
 Soil Albedo (Moist)      :        0.12        0.17        0.35        0.46
 Erosion K                :        0.33        0.32        0.32        0.32
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
                              
