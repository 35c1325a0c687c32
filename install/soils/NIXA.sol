 .Sol file Soil: NIXA  ZEL Calculator installation data
 Soil Name: NIXA
 Soil Hydrologic Group: C
 Maximum rooting depth(m) :  400.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SIL-SIL-SIL-C
 Depth                [mm]:      150.00      400.00      950.00     1700.00
 Bulk Density Moist [g/cc]:        1.44        1.57        1.75        1.30
 Ave. AW Incl. Rock Frag  :        0.12        0.09        0.07        0.08
 Ksat. (est.)      [mm/hr]:       10.92        5.50        0.33        0.32
 Organic Carbon [weight %]:        1.20        0.40        0.15        0.10
 Clay           [weight %]:       12.00       12.00       20.00       55.00
 Silt           [weight %]:       60.00       60.00       55.00       25.00
 Sand           [weight %]:       28.00       28.00       25.00       20.00
 Rock Fragments   [vol. %]:       35.00       45.00       55.00       35.00
 Soil Albedo (Moist)      :        0.26        0.46        0.54        0.56
 Erosion K                :        0.18        0.20        0.20        0.15
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
                              
