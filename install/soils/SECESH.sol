 .Sol file Soil: SECESH  ZEL Calculator installation data
 Soil Name: SECESH
 Soil Hydrologic Group: B
 Maximum rooting depth(m) : 1650.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : L-L-SICL-SC-SCL
 Depth                [mm]:      200.00      280.00      690.00      990.00     1650.00
 Bulk Density Moist [g/cc]:        1.42        1.52        1.46        1.54        1.61
 Ave. AW Incl. Rock Frag  :        0.14        0.13        0.14        0.06        0.03
 Ksat. (est.)      [mm/hr]:       15.24       15.24       15.24       15.24       15.24
 Organic Carbon [weight %]:        1.50        0.60        0.30        0.15        0.10
 Clay           [weight %]:       20.00       22.00       30.00       38.00       25.00
 Silt           [weight %]:       42.00       42.00       55.00       10.00       15.00
 Sand           [weight %]:       38.00       36.00       15.00       52.00       60.00
 Rock Fragments   [vol. %]:        5.00        5.00       17.00       45.00       70.00
 Soil Albedo (Moist)      :        0.21        0.40        0.49        0.54        0.56
 Erosion K                :        0.27        0.31        0.41        0.16        0.23
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00        0.00
                              
