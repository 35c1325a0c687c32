 .Sol file Soil: TADLOCK  ZEL Calculator installation data
 Soil Name: TADLOCK
 Soil Hydrologic Group: B
 Maximum rooting depth(m) : 1830.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SL-C-C-C
 Depth                [mm]:      130.00      580.00     1600.00     1830.00
 Bulk Density Moist [g/cc]:        1.53        1.42        1.45        1.49
 Ave. AW Incl. Rock Frag  :        0.09        0.12        0.12        0.12
 Ksat. (est.)      [mm/hr]:       29.20       15.24       15.24       15.24
 Organic Carbon [weight %]:        1.00        0.40        0.20        0.10
 Clay           [weight %]:       15.00       45.00       43.00       40.00
 Silt           [weight %]:       20.00       22.00       21.00       20.00
 Sand           [weight %]:       65.00       33.00       36.00       40.00
 Rock Fragments   [vol. %]:        1.00        1.00        1.00        1.00
 Soil Albedo (Moist)      :        0.30        0.46        0.52        0.56
 Erosion K                :        0.24        0.18        0.19        0.20
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00
                              
