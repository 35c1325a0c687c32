 .Sol file Soil: RAZORT  ZEL Calculator installation data
 Soil Name: RAZORT
 Soil Hydrologic Group: B
 Maximum rooting depth(m) : 1600.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SIL-L-L
 Depth                [mm]:      300.00     1000.00     1600.00
 Bulk Density Moist [g/cc]:        1.39        1.54        1.60
 Ave. AW Incl. Rock Frag  :        0.16        0.14        0.11
 Ksat. (est.)      [mm/hr]:       17.45        8.68       10.66
 Organic Carbon [weight %]:        1.60        0.50        0.20
 Clay           [weight %]:       18.00       20.00       16.00
 Silt           [weight %]:       50.00       45.00       40.00
 Sand           [weight %]:       32.00       35.00       44.00
 Rock Fragments   [vol. %]:        0.00        3.00       15.00
 Soil Albedo (Moist)      :        0.20        0.43        0.52
 Erosion K                :        0.15        0.18        0.18
 Salinity (EC, Form 5)    :        0.00        0.00        0.00
                              
