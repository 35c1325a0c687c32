 .Sol file Soil: MACEDONIA  ZEL Calculator installation data
 Soil Name: MACEDONIA
 Soil Hydrologic Group: B
 Maximum rooting depth(m) : 1680.00
 Porosity fraction from which anions are excluded: 0.500
 Crack volume potential of soil: 0.500
 Texture 1                : SIL-SIL-SICL-SIC-C
 Depth                [mm]:      150.00      360.00      510.00     1220.00     1680.00
 Bulk Density Moist [g/cc]:        1.37        1.50        1.42        1.32        1.30
 Ave. AW Incl. Rock Frag  :        0.19        0.17        0.13        0.14        0.08
 Ksat. (est.)      [mm/hr]:       15.24       15.24       15.24       15.24       15.24
 Organic Carbon [weight %]:        1.50        0.40        0.30        0.20        0.10
 Clay           [weight %]:       16.00       22.00       34.00       46.00       55.00
 Silt           [weight %]:       66.00       64.00       54.00       44.00       25.00
 Sand           [weight %]:       18.00       14.00       12.00       10.00       20.00
 Rock Fragments   [vol. %]:        2.00        6.00       20.00        4.00       40.00
 Soil Albedo (Moist)      :        0.21        0.46        0.49        0.52        0.56
 Erosion K                :        0.33        0.33        0.37        0.26        0.16
 Salinity (EC, Form 5)    :        0.00        0.00        0.00        0.00        0.00
                              
