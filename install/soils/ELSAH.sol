 .Sol file Soil: ELSAH  ZEL Calculator installation data
 Soil Name: ELSAH
 Soil Hydrologic Group: B
 Maximum rooting depth(m) : 1520.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SIL-SIL-L-L
 Depth                [mm]:      250.00      560.00      810.00     1520.00
 Bulk Density Moist [g/cc]:        1.42        1.54        1.60        1.62
 Ave. AW Incl. Rock Frag  :        0.19        0.12        0.07        0.03
 Ksat. (est.)      [mm/hr]:       15.24       15.24       50.80       50.80
 Organic Carbon [weight %]:        1.20        0.50        0.30        0.20
 Clay           [weight %]:       16.00       14.00       12.00       10.00
 Silt           [weight %]:       65.00       62.00       45.00       40.00
 Sand           [weight %]:       19.00       24.00       43.00       50.00
 Rock Fragments   [vol. %]:        2.00       35.00       50.00       75.00
 Soil Albedo (Moist)      :        0.26        0.43        0.49        0.52
 Erosion K                :        0.33        0.31        0.45        0.44
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
                              
