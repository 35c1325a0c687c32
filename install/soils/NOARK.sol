 .Sol file Soil: NOARK  ZEL Calculator installation data
 Soil Name: NOARK
 Soil Hydrologic Group: B
 Maximum rooting depth(m) : 2030.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.550
 Texture 1                : SIL-SIL-SICL-C-C
 Depth                [mm]:       80.00      300.00      480.00      940.00     2030.00
 Bulk Density Moist [g/cc]:        1.37        1.55        1.45        1.27        1.27
 Ave. AW Incl. Rock Frag  :        0.12        0.12        0.10        0.07        0.04
 Ksat. (est.)      [mm/hr]:       15.24       15.24       15.24       15.24       15.24
 Organic Carbon [weight %]:        1.50        0.40        0.30        0.20        0.10
 Clay           [weight %]:       14.00       14.00       30.00       55.00       55.00
 Silt           [weight %]:       68.00       68.00       58.00       30.00       30.00
 Sand           [weight %]:       18.00       18.00       12.00       15.00       15.00
 Rock Fragments   [vol. %]:       40.00       40.00       40.00       45.00       70.00
 Soil Albedo (Moist)      :        0.21        0.46        0.49        0.52        0.56
 Erosion K                :        0.33        0.33        0.42        0.17        0.17
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00        0.00
                              
