 .Sol file Soil: OKEMAH  ZEL Calculator installation data
 Soil Name: OKEMAH
 Soil Hydrologic Group: C
 Maximum rooting depth(m) : 2010.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.600
 Texture 1                : SIL-SIL-SIC-C
 Depth                [mm]:      100.00      530.00     1580.00     2010.00
 Bulk Density Moist [g/cc]:        1.21        1.30        1.32        1.37
 Ave. AW Incl. Rock Frag  :        0.20        0.19        0.14        0.14
 Ksat. (est.)      [mm/hr]:       19.57       11.16        2.02        1.52
 Organic Carbon [weight %]:        2.50        1.80        0.50        0.20
 Clay           [weight %]:       22.00       25.00       45.00       45.00
 Silt           [weight %]:       62.00       60.00       45.00       35.00
 Sand           [weight %]:       16.00       15.00       10.00       20.00
 Rock Fragments   [vol. %]:        0.00        0.00        0.00        0.00
 Soil Albedo (Moist)      :        0.11        0.17        0.43        0.52
 Erosion K                :        0.34        0.37        0.31        0.28
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
                              
