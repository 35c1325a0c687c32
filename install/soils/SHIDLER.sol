 .Sol file Soil: SHIDLER  ZEL Calculator installation data
 Soil Name: SHIDLER
 Soil Hydrologic Group: D
 Maximum rooting depth(m) :  180.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SICL-WB
 Depth                [mm]:      180.00      330.00
 Bulk Density Moist [g/cc]:        1.14        2.00
 Ave. AW Incl. Rock Frag  :        0.13        0.01
 Ksat. (est.)      [mm/hr]:       15.24        2.00
 Organic Carbon [weight %]:        3.00        0.00
 Clay           [weight %]:       30.00       10.00
 Silt           [weight %]:       58.00       30.00
 Sand           [weight %]:       12.00       60.00
 Rock Fragments   [vol. %]:       30.00       90.00
 Soil Albedo (Moist)      :        0.08        0.60
 Erosion K                :        0.24        0.00
 Salinity (EC, Form 5)    :        0.00        0.00
                              
