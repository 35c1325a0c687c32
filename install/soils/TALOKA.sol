 .Sol file Soil: TALOKA  ZEL Calculator installation data
 Soil Name: TALOKA
 Soil Hydrologic Group: D
 Maximum rooting depth(m) :  710.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.600
 Texture 1                : SIL-SIL-SIC-SICL-SICL
 Depth                [mm]:      200.00      710.00      860.00     1520.00     1980.00
 Bulk Density Moist [g/cc]:        1.34        1.53        1.45        1.54        1.42
 Ave. AW Incl. Rock Frag  :        0.21        0.20        0.13        0.15        0.16
 Ksat. (est.)      [mm/hr]:       15.17        6.90        0.34        0.30        1.52
 Organic Carbon [weight %]:        1.60        0.50        0.40        0.20        0.10
 Clay           [weight %]:       16.00       15.00       45.00       38.00       36.00
 Silt           [weight %]:       70.00       70.00       45.00       50.00       52.00
 Sand           [weight %]:       14.00       15.00       10.00       12.00       12.00
 Rock Fragments   [vol. %]:        0.00        0.00        0.00        0.00        0.00
 Soil Albedo (Moist)      :        0.20        0.43        0.46        0.52        0.56
 Erosion K                :        0.33        0.33        0.34        0.41        0.43
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00        0.00
                              
