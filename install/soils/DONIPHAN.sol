 .Sol file Soil: DONIPHAN  ZEL Calculator installation data
 Soil Name: DONIPHAN
 Soil Hydrologic Group: B
 Maximum rooting depth(m) : 1960.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.550
 Texture 1                : SIL-SIL-SICL-C-C
 Depth                [mm]:       50.00      300.00      410.00     1040.00     1960.00
 Bulk Density Moist [g/cc]:        1.38        1.56        1.45        1.23        1.28
 Ave. AW Incl. Rock Frag  :        0.08        0.08        0.14        0.12        0.12
 Ksat. (est.)      [mm/hr]:       15.24       15.24       15.24       15.24       15.24
 Organic Carbon [weight %]:        1.50        0.40        0.30        0.20        0.10
 Clay           [weight %]:       14.00       13.00       30.00       60.00       55.00
 Silt           [weight %]:       64.00       65.00       56.00       25.00       28.00
 Sand           [weight %]:       22.00       22.00       14.00       15.00       17.00
 Rock Fragments   [vol. %]:       60.00       55.00       15.00        3.00        3.00
 Soil Albedo (Moist)      :        0.21        0.46        0.49        0.52        0.56
 Erosion K                :        0.32        0.32        0.41        0.14        0.17
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00        0.00
                              
