 .Sol file Soil: ELDORADO  ZEL Calculator installation data
 Soil Name: ELDORADO
 Soil Hydrologic Group: B
 Maximum rooting depth(m) : 1500.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SIL-CL-C
 Depth                [mm]:      200.00      600.00     1500.00
 Bulk Density Moist [g/cc]:        1.36        1.46        1.34
 Ave. AW Incl. Rock Frag  :        0.16        0.12        0.08
 Ksat. (est.)      [mm/hr]:       13.63        2.44        0.48
 Organic Carbon [weight %]:        1.60        0.50        0.20
 Clay           [weight %]:       16.00       30.00       50.00
 Silt           [weight %]:       62.00       48.00       30.00
 Sand           [weight %]:       22.00       22.00       20.00
 Rock Fragments   [vol. %]:       15.00       25.00       35.00
 Soil Albedo (Moist)      :        0.20        0.43        0.52
 Erosion K                :        0.17        0.18        0.15
 Salinity (EC, Form 5)    :        0.00        0.00        0.00
                              
