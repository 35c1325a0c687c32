 .Sol file Soil: WABEN  ZEL Calculator installation data
 Soil Name: WABEN
 Soil Hydrologic Group: B
 Maximum rooting depth(m) : 1700.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SIL-SIL-CL
 Depth                [mm]:      200.00      900.00     1700.00
 Bulk Density Moist [g/cc]:        1.37        1.51        1.52
 Ave. AW Incl. Rock Frag  :        0.13        0.09        0.07
 Ksat. (est.)      [mm/hr]:       12.63        2.27        1.27
 Organic Carbon [weight %]:        1.60        0.40        0.20
 Clay           [weight %]:       14.00       24.00       28.00
 Silt           [weight %]:       60.00       52.00       45.00
 Sand           [weight %]:       26.00       24.00       27.00
 Rock Fragments   [vol. %]:       30.00       45.00       55.00
 Soil Albedo (Moist)      :        0.20        0.46        0.52
 Erosion K                :        0.17        0.19        0.18
 Salinity (EC, Form 5)    :        0.00        0.00        0.00
                              
