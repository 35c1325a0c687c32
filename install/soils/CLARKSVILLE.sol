 .Sol file Soil: CLARKSVILLE  ZEL Calculator installation data
 Soil Name: CLARKSVILLE
 Soil Hydrologic Group: B
 Maximum rooting depth(m) : 1800.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SIL-SIL-CL-C
 Depth                [mm]:      150.00      400.00     1100.00     1800.00
 Bulk Density Moist [g/cc]:        1.40        1.57        1.52        1.40
 Ave. AW Incl. Rock Frag  :        0.12        0.09        0.07        0.07
 Ksat. (est.)      [mm/hr]:       12.81        5.50        1.27        0.38
 Organic Carbon [weight %]:        1.50        0.40        0.20        0.10
 Clay           [weight %]:       12.00       12.00       28.00       45.00
 Silt           [weight %]:       60.00       60.00       45.00       30.00
 Sand           [weight %]:       28.00       28.00       27.00       25.00
 Rock Fragments   [vol. %]:       35.00       45.00       55.00       50.00
 Soil Albedo (Moist)      :        0.21        0.46        0.52        0.56
 Erosion K                :        0.17        0.20        0.18        0.15
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
                              
