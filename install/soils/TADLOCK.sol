 .Sol file Soil: TADLOCK  ZEL Calculator installation data
 Soil Name: TADLOCK
 Soil Hydrologic Group: C
 Maximum rooting depth(m) : 1600.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SIL-SICL-C-CL
 Depth                [mm]:      180.00      600.00     1200.00     1600.00
 Bulk Density Moist [g/cc]:        1.43        1.43        1.40        1.45
 Ave. AW Incl. Rock Frag  :        0.17        0.15        0.14        0.12
 Ksat. (est.)      [mm/hr]:       12.56        2.43        1.40        1.40
 Organic Carbon [weight %]:        1.20        0.40        0.20        0.10
 Clay           [weight %]:       18.00       35.00       42.00       38.00
 Silt           [weight %]:       55.00       45.00       38.00       36.00
 Sand           [weight %]:       27.00       20.00       20.00       26.00
 Rock Fragments   [vol. %]:        3.00        2.00        2.00       10.00
 Soil Albedo (Moist)      :        0.26        0.46        0.52        0.56
 Erosion K                :        0.17        0.18        0.17        0.16
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
                              
