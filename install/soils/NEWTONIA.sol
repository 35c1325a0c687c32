 .Sol file Soil: NEWTONIA  ZEL Calculator installation data
 Soil Name: NEWTONIA
 Soil Hydrologic Group: B
 Maximum rooting depth(m) : 1700.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SIL-SICL-SIC
 Depth                [mm]:      350.00      900.00     1700.00
 Bulk Density Moist [g/cc]:        1.30        1.42        1.39
 Ave. AW Incl. Rock Frag  :        0.20        0.17        0.15
 Ksat. (est.)      [mm/hr]:       14.37        3.11        1.73
 Organic Carbon [weight %]:        1.80        0.50        0.20
 Clay           [weight %]:       20.00       32.00       40.00
 Silt           [weight %]:       65.00       55.00       45.00
 Sand           [weight %]:       15.00       13.00       15.00
 Rock Fragments   [vol. %]:        0.00        0.00        0.00
 Soil Albedo (Moist)      :        0.17        0.43        0.52
 Erosion K                :        0.20        0.23        0.19
 Salinity (EC, Form 5)    :        0.00        0.00        0.00
                              
