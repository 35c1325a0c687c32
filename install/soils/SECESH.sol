 .Sol file Soil: SECESH  ZEL Calculator installation data
 Soil Name: SECESH
 Soil Hydrologic Group: B
 Maximum rooting depth(m) : 1600.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SIL-SIL-CL
 Depth                [mm]:      250.00      800.00     1600.00
 Bulk Density Moist [g/cc]:        1.41        1.48        1.53
 Ave. AW Incl. Rock Frag  :        0.18        0.15        0.08
 Ksat. (est.)      [mm/hr]:       14.43        3.49        1.76
 Organic Carbon [weight %]:        1.30        0.40        0.20
 Clay           [weight %]:       15.00       26.00       28.00
 Silt           [weight %]:       62.00       55.00       40.00
 Sand           [weight %]:       23.00       19.00       32.00
 Rock Fragments   [vol. %]:        5.00       10.00       45.00
 Soil Albedo (Moist)      :        0.24        0.46        0.52
 Erosion K                :        0.19        0.21        0.17
 Salinity (EC, Form 5)    :        0.00        0.00        0.00
                              
