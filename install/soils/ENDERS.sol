 .Sol file Soil: ENDERS  ZEL Calculator installation data
 Soil Name: ENDERS
 Soil Hydrologic Group: D
 Maximum rooting depth(m) : 1300.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.600
 Texture 1                : L-L-C-C-WB
 Depth                [mm]:      100.00      250.00     1000.00     1300.00     1500.00
 Bulk Density Moist [g/cc]:        1.46        1.56        1.40        1.34        2.00
 Ave. AW Incl. Rock Frag  :        0.12        0.12        0.11        0.11        0.01
 Ksat. (est.)      [mm/hr]:       16.19       10.71        0.09        0.64        0.30
 Organic Carbon [weight %]:        1.20        0.50        0.20        0.10        0.00
 Clay           [weight %]:       15.00       16.00       55.00       50.00       40.00
 Silt           [weight %]:       45.00       45.00       30.00       30.00       45.00
 Sand           [weight %]:       40.00       39.00       15.00       20.00       15.00
 Rock Fragments   [vol. %]:       15.00       15.00        2.00       15.00       80.00
 Soil Albedo (Moist)      :        0.26        0.43        0.52        0.56        0.60
 Erosion K                :        0.16        0.18        0.16        0.16        0.00
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00        0.00
                              
