 .Sol file Soil: CHEROKEE  ZEL Calculator installation data
 Soil Name: CHEROKEE
 Soil Hydrologic Group: D
 Maximum rooting depth(m) : 2460.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.600
 Texture 1                : SIL-SIL-SICL-SIC-SICL
 Depth                [mm]:      150.00      380.00      660.00      890.00     2460.00
 Bulk Density Moist [g/cc]:        1.41        1.51        1.50        1.45        1.41
 Ave. AW Incl. Rock Frag  :        0.21        0.20        0.15        0.14        0.17
 Ksat. (est.)      [mm/hr]:       12.59        7.67        0.46        0.36        1.52
 Organic Carbon [weight %]:        1.20        0.60        0.40        0.30        0.15
 Clay           [weight %]:       14.00       14.00       38.00       45.00       35.00
 Silt           [weight %]:       72.00       72.00       54.00       48.00       57.00
 Sand           [weight %]:       14.00       14.00        8.00        7.00        8.00
 Rock Fragments   [vol. %]:        0.00        0.00        0.00        0.00        0.00
 Soil Albedo (Moist)      :        0.26        0.40        0.46        0.49        0.54
 Erosion K                :        0.33        0.33        0.41        0.35        0.45
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00        0.00
                              
