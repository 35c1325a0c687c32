 .Sol file Soil: MOKO  ZEL Calculator installation data
 Soil Name: MOKO
 Soil Hydrologic Group: D
 Maximum rooting depth(m) :  350.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SIL-CL-WB
 Depth                [mm]:      180.00      350.00      500.00
 Bulk Density Moist [g/cc]:        1.11        1.36        2.00
 Ave. AW Incl. Rock Frag  :        0.10        0.07        0.01
 Ksat. (est.)      [mm/hr]:       13.74        2.44        2.00
 Organic Carbon [weight %]:        3.50        1.50        0.00
 Clay           [weight %]:       22.00       28.00       10.00
 Silt           [weight %]:       55.00       50.00       30.00
 Sand           [weight %]:       23.00       22.00       60.00
 Rock Fragments   [vol. %]:       45.00       60.00       90.00
 Soil Albedo (Moist)      :        0.05        0.21        0.60
 Erosion K                :        0.15        0.15        0.00
 Salinity (EC, Form 5)    :        0.00        0.00        0.00
                              
