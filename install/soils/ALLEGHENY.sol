 .Sol file Soil: ALLEGHENY  ZEL Calculator installation data
 Soil Name: ALLEGHENY
 Soil Hydrologic Group: B
 Maximum rooting depth(m) : 1650.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : L-L-L-SL
 Depth                [mm]:      200.00      700.00     1200.00     1650.00
 Bulk Density Moist [g/cc]:        1.42        1.53        1.57        1.62
 Ave. AW Incl. Rock Frag  :        0.14        0.13        0.11        0.08
 Ksat. (est.)      [mm/hr]:       22.32        5.11        5.68       12.71
 Organic Carbon [weight %]:        1.60        0.40        0.20        0.10
 Clay           [weight %]:       16.00       26.00       24.00       15.00
 Silt           [weight %]:       42.00       38.00       34.00       30.00
 Sand           [weight %]:       42.00       36.00       42.00       55.00
 Rock Fragments   [vol. %]:        2.00        5.00       10.00       25.00
 Soil Albedo (Moist)      :        0.20        0.46        0.52        0.56
 Erosion K                :        0.15        0.17        0.17        0.18
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
                              
