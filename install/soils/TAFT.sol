 .Sol file Soil: TAFT  ZEL Calculator installation data
 Soil Name: TAFT
 Soil Hydrologic Group: C
 Maximum rooting depth(m) :  600.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SIL-SIL-SIL-SICL
 Depth                [mm]:      150.00      600.00     1100.00     1500.00
 Bulk Density Moist [g/cc]:        1.41        1.49        1.68        1.63
 Ave. AW Incl. Rock Frag  :        0.20        0.19        0.16        0.15
 Ksat. (est.)      [mm/hr]:       12.26        3.28        0.26        0.35
 Organic Carbon [weight %]:        1.20        0.30        0.15        0.10
 Clay           [weight %]:       15.00       24.00       26.00       30.00
 Silt           [weight %]:       70.00       66.00       62.00       55.00
 Sand           [weight %]:       15.00       10.00       12.00       15.00
 Rock Fragments   [vol. %]:        0.00        0.00        2.00        5.00
 Soil Albedo (Moist)      :        0.26        0.49        0.54        0.56
 Erosion K                :        0.24        0.30        0.26        0.22
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
                              
