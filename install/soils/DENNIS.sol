 .Sol file Soil: DENNIS  ZEL Calculator installation data
 Soil Name: DENNIS
 Soil Hydrologic Group: D
 Maximum rooting depth(m) : 1980.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.600
 Texture 1                : SIL-SICL-C-SICL
 Depth                [mm]:      280.00      430.00     1270.00     1980.00
 Bulk Density Moist [g/cc]:        1.29        1.40        1.36        1.42
 Ave. AW Incl. Rock Frag  :        0.18        0.17        0.14        0.16
 Ksat. (est.)      [mm/hr]:       15.03        4.36        1.52        1.93
 Organic Carbon [weight %]:        2.00        0.80        0.30        0.10
 Clay           [weight %]:       22.00       30.00       45.00       35.00
 Silt           [weight %]:       58.00       55.00       38.00       55.00
 Sand           [weight %]:       20.00       15.00       17.00       10.00
 Rock Fragments   [vol. %]:        0.00        0.00        0.00        0.00
 Soil Albedo (Moist)      :        0.15        0.35        0.49        0.56
 Erosion K                :        0.37        0.43        0.28        0.42
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
                              
