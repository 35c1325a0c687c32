 .Sol file Soil: VERDIGRIS  ZEL Calculator installation data
 Soil Name: VERDIGRIS
 Soil Hydrologic Group: B
 Maximum rooting depth(m) : 1600.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SIL-SICL-SIL
 Depth                [mm]:      500.00     1100.00     1600.00
 Bulk Density Moist [g/cc]:        1.30        1.41        1.48
 Ave. AW Incl. Rock Frag  :        0.19        0.17        0.17
 Ksat. (est.)      [mm/hr]:       11.79        4.75        4.07
 Organic Carbon [weight %]:        1.80        0.80        0.40
 Clay           [weight %]:       24.00       28.00       26.00
 Silt           [weight %]:       60.00       58.00       55.00
 Sand           [weight %]:       16.00       14.00       19.00
 Rock Fragments   [vol. %]:        0.00        0.00        0.00
 Soil Albedo (Moist)      :        0.17        0.35        0.46
 Erosion K                :        0.18        0.23        0.21
 Salinity (EC, Form 5)    :        0.00        0.00        0.00
                              
