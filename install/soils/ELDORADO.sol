 .Sol file Soil: ELDORADO  ZEL Calculator installation data
 Soil Name: ELDORADO
 Soil Hydrologic Group: B
 Maximum rooting depth(m) : 1520.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SIL-SIL-SICL-C
 Depth                [mm]:      280.00      510.00      840.00     1520.00
 Bulk Density Moist [g/cc]:        1.29        1.41        1.44        1.39
 Ave. AW Incl. Rock Frag  :        0.15        0.07        0.07        0.05
 Ksat. (est.)      [mm/hr]:       15.24       15.24       15.24       15.24
 Organic Carbon [weight %]:        2.00        1.20        0.50        0.20
 Clay           [weight %]:       20.00       20.00       30.00       45.00
 Silt           [weight %]:       62.00       60.00       55.00       30.00
 Sand           [weight %]:       18.00       20.00       15.00       25.00
 Rock Fragments   [vol. %]:       20.00       60.00       60.00       65.00
 Soil Albedo (Moist)      :        0.15        0.26        0.43        0.52
 Erosion K                :        0.33        0.42        0.37        0.21
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
                              
