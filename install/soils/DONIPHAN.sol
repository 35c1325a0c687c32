 .Sol file Soil: DONIPHAN  ZEL Calculator installation data
 Soil Name: DONIPHAN
 Soil Hydrologic Group: C
 Maximum rooting depth(m) : 1800.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.550
 Texture 1                : SIL-SIL-C-C
 Depth                [mm]:      150.00      300.00     1000.00     1800.00
 Bulk Density Moist [g/cc]:        1.38        1.55        1.23        1.21
 Ave. AW Incl. Rock Frag  :        0.15        0.13        0.11        0.10
 Ksat. (est.)      [mm/hr]:       11.82        7.13        0.62        0.43
 Organic Carbon [weight %]:        1.50        0.50        0.30        0.10
 Clay           [weight %]:       16.00       14.00       60.00       62.00
 Silt           [weight %]:       62.00       60.00       25.00       22.00
 Sand           [weight %]:       22.00       26.00       15.00       16.00
 Rock Fragments   [vol. %]:       20.00       25.00       10.00       15.00
 Soil Albedo (Moist)      :        0.21        0.43        0.49        0.56
 Erosion K                :        0.18        0.20        0.15        0.14
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
                              
