 .Sol file Soil: DENNIS  ZEL Calculator installation data
 Soil Name: DENNIS
 Soil Hydrologic Group: C
 Maximum rooting depth(m) : 1600.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.600
 Texture 1                : SIL-SICL-C-C
 Depth                [mm]:      300.00      700.00     1200.00     1600.00
 Bulk Density Moist [g/cc]:        1.31        1.41        1.37        1.41
 Ave. AW Incl. Rock Frag  :        0.18        0.15        0.14        0.13
 Ksat. (est.)      [mm/hr]:       15.23        2.90        1.27        1.17
 Organic Carbon [weight %]:        2.00        0.60        0.30        0.10
 Clay           [weight %]:       22.00       35.00       45.00       42.00
 Silt           [weight %]:       55.00       45.00       35.00       35.00
 Sand           [weight %]:       23.00       20.00       20.00       23.00
 Rock Fragments   [vol. %]:        0.00        0.00        0.00        5.00
 Soil Albedo (Moist)      :        0.15        0.40        0.49        0.56
 Erosion K                :        0.15        0.18        0.16        0.16
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
                              
