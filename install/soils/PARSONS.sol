 .Sol file Soil: PARSONS  ZEL Calculator installation data
 Soil Name: PARSONS
 Soil Hydrologic Group: D
 Maximum rooting depth(m) :  300.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.600
 Texture 1                : SIL-SIL-C-C
 Depth                [mm]:      230.00      300.00     1140.00     2000.00
 Bulk Density Moist [g/cc]:        1.31        1.51        1.42        1.36
 Ave. AW Incl. Rock Frag  :        0.20        0.19        0.12        0.14
 Ksat. (est.)      [mm/hr]:       16.07        7.42        0.24        1.27
 Organic Carbon [weight %]:        1.80        0.60        0.40        0.15
 Clay           [weight %]:       18.00       16.00       50.00       45.00
 Silt           [weight %]:       66.00       68.00       38.00       38.00
 Sand           [weight %]:       16.00       16.00       12.00       17.00
 Rock Fragments   [vol. %]:        0.00        0.00        0.00        0.00
 Soil Albedo (Moist)      :        0.17        0.40        0.46        0.54
 Erosion K                :        0.33        0.33        0.29        0.31
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
                              
