 .Sol file Soil: PARSONS  ZEL Calculator installation data
 Soil Name: PARSONS
 Soil Hydrologic Group: D
 Maximum rooting depth(m) : 1000.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.700
 Texture 1                : SIL-SIL-C-C
 Depth                [mm]:      200.00      330.00     1000.00     1600.00
 Bulk Density Moist [g/cc]:        1.34        1.53        1.41        1.40
 Ave. AW Incl. Rock Frag  :        0.20        0.19        0.12        0.14
 Ksat. (est.)      [mm/hr]:       14.34        7.53        0.19        1.44
 Organic Carbon [weight %]:        1.60        0.50        0.40        0.20
 Clay           [weight %]:       18.00       16.00       52.00       42.00
 Silt           [weight %]:       65.00       65.00       35.00       38.00
 Sand           [weight %]:       17.00       19.00       13.00       20.00
 Rock Fragments   [vol. %]:        0.00        0.00        0.00        0.00
 Soil Albedo (Moist)      :        0.20        0.43        0.46        0.52
 Erosion K                :        0.20        0.24        0.18        0.17
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
                              
