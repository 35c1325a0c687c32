 .Sol file Soil: MOUNTAINBURG  ZEL Calculator installation data
 Soil Name: MOUNTAINBURG
 Soil Hydrologic Group: D
 Maximum rooting depth(m) :  400.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SL-L-WB
 Depth                [mm]:      120.00      400.00      550.00
 Bulk Density Moist [g/cc]:        1.48        1.57        2.00
 Ave. AW Incl. Rock Frag  :        0.06        0.05        0.01
 Ksat. (est.)      [mm/hr]:       19.68        3.73        1.00
 Organic Carbon [weight %]:        1.20        0.40        0.00
 Clay           [weight %]:       10.00       20.00        5.00
 Silt           [weight %]:       30.00       30.00       15.00
 Sand           [weight %]:       60.00       50.00       80.00
 Rock Fragments   [vol. %]:       45.00       60.00       90.00
 Soil Albedo (Moist)      :        0.26        0.46        0.60
 Erosion K                :        0.16        0.17        0.00
 Salinity (EC, Form 5)    :        0.00        0.00        0.00
                              
