 .Sol file Soil: LINKER  ZEL Calculator installation data
 Soil Name: LINKER
 Soil Hydrologic Group: B
 Maximum rooting depth(m) :  890.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SL-L-SL-WB
 Depth                [mm]:      100.00      610.00      890.00     1040.00
 Bulk Density Moist [g/cc]:        1.52        1.56        1.61        2.00
 Ave. AW Incl. Rock Frag  :        0.10        0.12        0.08        0.01
 Ksat. (est.)      [mm/hr]:       32.74       15.24       15.24        1.00
 Organic Carbon [weight %]:        1.00        0.30        0.20        0.00
 Clay           [weight %]:       12.00       22.00       15.00        5.00
 Silt           [weight %]:       28.00       38.00       28.00       15.00
 Sand           [weight %]:       60.00       40.00       57.00       80.00
 Rock Fragments   [vol. %]:        5.00        5.00       20.00       90.00
 Soil Albedo (Moist)      :        0.30        0.49        0.52        0.60
 Erosion K                :        0.29        0.36        0.34        0.00
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
                              
