 .Sol file Soil: ENDERS  ZEL Calculator installation data
 Soil Name: ENDERS
 Soil Hydrologic Group: D
 Maximum rooting depth(m) : 1170.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.600
 Texture 1                : SL-L-SICL-SIC-C-SIC-WB
 Depth                [mm]:       50.00      130.00      200.00      560.00      990.00     1170.00     1370.00
 Bulk Density Moist [g/cc]:        1.40        1.52        1.43        1.47        1.47        1.35        2.00
 Ave. AW Incl. Rock Frag  :        0.09        0.11        0.16        0.13        0.12        0.10        0.01
 Ksat. (est.)      [mm/hr]:       33.71       12.64        2.64        0.23        0.07        0.84        0.30
 Organic Carbon [weight %]:        2.00        0.80        0.40        0.30        0.20        0.10        0.00
 Clay           [weight %]:       12.00       16.00       32.00       45.00       50.00       45.00       40.00
 Silt           [weight %]:       25.00       40.00       55.00       42.00       30.00       42.00       45.00
 Sand           [weight %]:       63.00       44.00       13.00       13.00       20.00       13.00       15.00
 Rock Fragments   [vol. %]:       20.00       20.00        5.00        5.00        3.00       30.00       80.00
 Soil Albedo (Moist)      :        0.15        0.35        0.46        0.49        0.52        0.56        0.60
 Erosion K                :        0.20        0.35        0.43        0.33        0.27        0.34        0.00
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00        0.00        0.00        0.00
                              
