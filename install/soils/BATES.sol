 .Sol file Soil: BATES  ZEL Calculator installation data
 Soil Name: BATES
 Soil Hydrologic Group: B
 Maximum rooting depth(m) :  840.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : L-L-CL-CL-WB
 Depth                [mm]:      230.00      410.00      580.00      840.00     1000.00
 Bulk Density Moist [g/cc]:        1.34        1.46        1.50        1.53        2.00
 Ave. AW Incl. Rock Frag  :        0.15        0.14        0.13        0.13        0.01
 Ksat. (est.)      [mm/hr]:       21.68       15.24       15.24       15.24        1.50
 Organic Carbon [weight %]:        2.30        1.20        0.60        0.30        0.00
 Clay           [weight %]:       20.00       24.00       30.00       29.00       10.00
 Silt           [weight %]:       38.00       36.00       33.00       32.00       30.00
 Sand           [weight %]:       42.00       40.00       37.00       39.00       60.00
 Rock Fragments   [vol. %]:        0.00        0.00        0.00        0.00       90.00
 Soil Albedo (Moist)      :        0.12        0.26        0.40        0.49        0.60
 Erosion K                :        0.22        0.27        0.28        0.30        0.00
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00        0.00
                              
