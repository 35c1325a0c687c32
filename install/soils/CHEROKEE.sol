 .Sol file Soil: CHEROKEE  ZEL Calculator installation data
 Soil Name: CHEROKEE
 Soil Hydrologic Group: D
 Maximum rooting depth(m) :  900.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.600
 Texture 1                : SIL-SIL-SIC-SIC
 Depth                [mm]:      200.00      350.00      900.00     1500.00
 Bulk Density Moist [g/cc]:        1.40        1.55        1.44        1.41
 Ave. AW Incl. Rock Frag  :        0.20        0.20        0.13        0.15
 Ksat. (est.)      [mm/hr]:       13.76        6.89        0.23        1.54
 Organic Carbon [weight %]:        1.30        0.40        0.30        0.10
 Clay           [weight %]:       15.00       14.00       48.00       40.00
 Silt           [weight %]:       68.00       70.00       40.00       42.00
 Sand           [weight %]:       17.00       16.00       12.00       18.00
 Rock Fragments   [vol. %]:        0.00        0.00        0.00        0.00
 Soil Albedo (Moist)      :        0.24        0.46        0.49        0.56
 Erosion K                :        0.22        0.27        0.19        0.18
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
                              
