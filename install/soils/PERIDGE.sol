 .Sol file Soil: PERIDGE  ZEL Calculator installation data
 Soil Name: PERIDGE
 Soil Hydrologic Group: B
 Maximum rooting depth(m) : 1700.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SIL-SICL-SICL
 Depth                [mm]:      250.00      900.00     1700.00
 Bulk Density Moist [g/cc]:        1.39        1.45        1.46
 Ave. AW Incl. Rock Frag  :        0.20        0.18        0.15
 Ksat. (est.)      [mm/hr]:       12.79        3.18        2.27
 Organic Carbon [weight %]:        1.30        0.40        0.20
 Clay           [weight %]:       16.00       28.00       32.00
 Silt           [weight %]:       68.00       62.00       52.00
 Sand           [weight %]:       16.00       10.00       16.00
 Rock Fragments   [vol. %]:        0.00        0.00        5.00
 Soil Albedo (Moist)      :        0.24        0.46        0.52
 Erosion K                :        0.22        0.28        0.21
 Salinity (EC, Form 5)    :        0.00        0.00        0.00
                              
