 .Sol file Soil: CAPTINA  ZEL Calculator installation data
 Soil Name: CAPTINA
 Soil Hydrologic Group: C
 Maximum rooting depth(m) :  550.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SIL-SIL-SIL-C
 Depth                [mm]:      180.00      550.00     1100.00     1600.00
 Bulk Density Moist [g/cc]:        1.39        1.47        1.69        1.38
 Ave. AW Incl. Rock Frag  :        0.20        0.18        0.14        0.12
 Ksat. (est.)      [mm/hr]:       12.79        2.98        0.28        0.89
 Organic Carbon [weight %]:        1.30        0.30        0.15        0.10
 Clay           [weight %]:       16.00       26.00       26.00       45.00
 Silt           [weight %]:       68.00       64.00       58.00       35.00
 Sand           [weight %]:       16.00       10.00       16.00       20.00
 Rock Fragments   [vol. %]:        0.00        2.00       10.00       15.00
 Soil Albedo (Moist)      :        0.24        0.49        0.54        0.56
 Erosion K                :        0.22        0.29        0.23        0.16
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
                              
