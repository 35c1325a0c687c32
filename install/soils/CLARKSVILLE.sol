 .Sol file Soil: CLARKSVILLE  ZEL Calculator installation data
 Soil Name: CLARKSVILLE
 Soil Hydrologic Group: B
 Maximum rooting depth(m) : 1500.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SIL-SIL-SIL-L-CL-C
 Depth                [mm]:      100.00      280.00      430.00      710.00     1300.00     1500.00
 Bulk Density Moist [g/cc]:        1.37        1.57        1.54        1.57        1.51        1.30
 Ave. AW Incl. Rock Frag  :        0.14        0.15        0.15        0.07        0.05        0.10
 Ksat. (est.)      [mm/hr]:       15.24       15.24       15.24       15.24       15.24       15.24
 Organic Carbon [weight %]:        1.50        0.40        0.30        0.20        0.10        0.10
 Clay           [weight %]:       12.00       12.00       18.00       22.00       33.00       55.00
 Silt           [weight %]:       70.00       68.00       64.00       42.00       35.00       25.00
 Sand           [weight %]:       18.00       20.00       18.00       36.00       32.00       20.00
 Rock Fragments   [vol. %]:       32.00       20.00       20.00       48.00       60.00       20.00
 Soil Albedo (Moist)      :        0.21        0.46        0.49        0.52        0.56        0.56
 Erosion K                :        0.32        0.32        0.33        0.39        0.29        0.16
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00        0.00        0.00
                              
