 .Sol file Soil: HECTOR  ZEL Calculator installation data
 Soil Name: HECTOR
 Soil Hydrologic Group: D
 Maximum rooting depth(m) :  380.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SL-SL-WB
 Depth                [mm]:      150.00      380.00      530.00
 Bulk Density Moist [g/cc]:        1.47        1.59        2.00
 Ave. AW Incl. Rock Frag  :        0.07        0.08        0.01
 Ksat. (est.)      [mm/hr]:       50.80       50.80        1.00
 Organic Carbon [weight %]:        1.30        0.40        0.00
 Clay           [weight %]:       10.00       12.00        5.00
 Silt           [weight %]:       28.00       28.00       15.00
 Sand           [weight %]:       62.00       60.00       80.00
 Rock Fragments   [vol. %]:       29.00       14.00       90.00
 Soil Albedo (Moist)      :        0.24        0.46        0.60
 Erosion K                :        0.27        0.32        0.00
 Salinity (EC, Form 5)    :        0.00        0.00        0.00
                              
