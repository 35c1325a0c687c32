 .Sol file Soil: NEWTONIA  ZEL Calculator installation data
 Soil Name: NEWTONIA
 Soil Hydrologic Group: B
 Maximum rooting depth(m) : 1570.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SIL-SIL-SICL-SICL
 Depth                [mm]:      280.00      460.00     1170.00     1570.00
 Bulk Density Moist [g/cc]:        1.26        1.38        1.41        1.41
 Ave. AW Incl. Rock Frag  :        0.21        0.19        0.17        0.16
 Ksat. (est.)      [mm/hr]:       15.92       15.24       15.24       15.24
 Organic Carbon [weight %]:        2.00        1.00        0.40        0.20
 Clay           [weight %]:       20.00       25.00       33.00       35.00
 Silt           [weight %]:       68.00       66.00       58.00       55.00
 Sand           [weight %]:       12.00        9.00        9.00       10.00
 Rock Fragments   [vol. %]:        0.00        0.00        1.00        2.00
 Soil Albedo (Moist)      :        0.15        0.30        0.46        0.52
 Erosion K                :        0.33        0.44        0.38        0.37
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
                              
