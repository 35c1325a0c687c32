 .Sol file Soil: PERIDGE  ZEL Calculator installation data
 Soil Name: PERIDGE
 Soil Hydrologic Group: B
 Maximum rooting depth(m) : 2030.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SIL-SIL-SICL-CL-C
 Depth                [mm]:      150.00      410.00     1090.00     1520.00     2030.00
 Bulk Density Moist [g/cc]:        1.41        1.47        1.42        1.51        1.30
 Ave. AW Incl. Rock Frag  :        0.20        0.19        0.17        0.07        0.13
 Ksat. (est.)      [mm/hr]:       15.24       15.24       15.24       15.24       15.24
 Organic Carbon [weight %]:        1.20        0.40        0.30        0.15        0.10
 Clay           [weight %]:       16.00       24.00       32.00       32.00       50.00
 Silt           [weight %]:       68.00       66.00       60.00       36.00       38.00
 Sand           [weight %]:       16.00       10.00        8.00       32.00       12.00
 Rock Fragments   [vol. %]:        0.00        0.00        1.00       45.00        3.00
 Soil Albedo (Moist)      :        0.26        0.46        0.49        0.54        0.56
 Erosion K                :        0.33        0.33        0.40        0.30        0.22
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00        0.00
                              
