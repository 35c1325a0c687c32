 .Sol file Soil: HEALING  ZEL Calculator installation data
 Soil Name: HEALING
 Soil Hydrologic Group: B
 Maximum rooting depth(m) : 1600.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SIL-SIL-SIL
 Depth                [mm]:      350.00     1000.00     1600.00
 Bulk Density Moist [g/cc]:        1.32        1.48        1.54
 Ave. AW Incl. Rock Frag  :        0.19        0.17        0.16
 Ksat. (est.)      [mm/hr]:       16.83        6.04        6.16
 Organic Carbon [weight %]:        1.80        0.60        0.30
 Clay           [weight %]:       18.00       22.00       20.00
 Silt           [weight %]:       62.00       58.00       55.00
 Sand           [weight %]:       20.00       20.00       25.00
 Rock Fragments   [vol. %]:        0.00        0.00        0.00
 Soil Albedo (Moist)      :        0.17        0.40        0.49
 Erosion K                :        0.17        0.21        0.20
 Salinity (EC, Form 5)    :        0.00        0.00        0.00
                              
