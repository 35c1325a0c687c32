 .Sol file Soil: TONTI  ZEL Calculator installation data
 Soil Name: TONTI
 Soil Hydrologic Group: D
 Maximum rooting depth(m) :  860.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SIL-SIL-SICL-SIL-C-C
 Depth                [mm]:      200.00      360.00      510.00      860.00     1240.00     1830.00
 Bulk Density Moist [g/cc]:        1.45        1.51        1.45        1.72        1.30        1.30
 Ave. AW Incl. Rock Frag  :        0.16        0.15        0.12        0.10        0.03        0.08
 Ksat. (est.)      [mm/hr]:       15.24       15.24       15.24        0.27        1.52        1.52
 Organic Carbon [weight %]:        1.00        0.40        0.30        0.15        0.10        0.10
 Clay           [weight %]:       15.00       20.00       30.00       22.00       55.00       55.00
 Silt           [weight %]:       66.00       64.00       58.00       60.00       25.00       25.00
 Sand           [weight %]:       19.00       16.00       12.00       18.00       20.00       20.00
 Rock Fragments   [vol. %]:       15.00       20.00       30.00       35.00       75.00       40.00
 Soil Albedo (Moist)      :        0.30        0.46        0.49        0.54        0.56        0.56
 Erosion K                :        0.33        0.33        0.42        0.58        0.21        0.21
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00        0.00        0.00
                              
