 .Sol file Soil: RAZORT  ZEL Calculator installation data
 Soil Name: RAZORT
 Soil Hydrologic Group: B
 Maximum rooting depth(m) : 1520.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SIL-SIL-SIL-SIL
 Depth                [mm]:      200.00      480.00     1370.00     1520.00
 Bulk Density Moist [g/cc]:        1.36        1.47        1.51        1.58
 Ave. AW Incl. Rock Frag  :        0.19        0.17        0.17        0.08
 Ksat. (est.)      [mm/hr]:       15.35       15.24       15.24       15.24
 Organic Carbon [weight %]:        1.60        0.80        0.30        0.10
 Clay           [weight %]:       18.00       20.00       24.00       18.00
 Silt           [weight %]:       60.00       58.00       55.00       58.00
 Sand           [weight %]:       22.00       22.00       21.00       24.00
 Rock Fragments   [vol. %]:        0.00        0.00        0.00       55.00
 Soil Albedo (Moist)      :        0.20        0.35        0.49        0.56
 Erosion K                :        0.32        0.48        0.46        0.54
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
                              
