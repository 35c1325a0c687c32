 .Sol file Soil: MOUNTAINBURG  ZEL Calculator installation data
 Soil Name: MOUNTAINBURG
 Soil Hydrologic Group: D
 Maximum rooting depth(m) :  460.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SL-SCL-WB
 Depth                [mm]:      150.00      460.00      610.00
 Bulk Density Moist [g/cc]:        1.51        1.58        2.00
 Ave. AW Incl. Rock Frag  :        0.07        0.06        0.01
 Ksat. (est.)      [mm/hr]:       50.80       50.80        1.00
 Organic Carbon [weight %]:        1.00        0.30        0.00
 Clay           [weight %]:       10.00       24.00        5.00
 Silt           [weight %]:       28.00       22.00       15.00
 Sand           [weight %]:       62.00       54.00       80.00
 Rock Fragments   [vol. %]:       30.00       40.00       90.00
 Soil Albedo (Moist)      :        0.30        0.49        0.60
 Erosion K                :        0.28        0.24        0.00
 Salinity (EC, Form 5)    :        0.00        0.00        0.00
                              
