#pragma once

namespace swat {

// Topographic factor LS of the universal soil loss equation (dimensionless)
// from the slope length (m) and steepness (m/m): (L/22.1)^m (65.41 sin^2 a +
// 4.56 sin a + 0.065), m = 0.6 (1 - exp(-35.835 slope)) (Wischmeier and
// Smith 1978; exponent after Williams 1995, as in the SWAT theoretical
// documentation).
double lsFactor(double slopeLength, double slope);

// C factor of soil with nothing on it (dimensionless): the published
// model's bare-soil value, ln 0.8 = -0.2231 (SWAT theoretical documentation,
// erosion, after Wischmeier and Smith 1978).
inline constexpr double kBareSoilC = 0.8;

// Decay of the C factor with the cover on the soil, 1/(kg/ha) (SWAT
// theoretical documentation).
inline constexpr double kCoverDecay = 0.00115;

// Weight of the standing plant in the soil cover (dimensionless): the
// published model counts 0.8 of the standing biomass with all the residue.
inline constexpr double kStandingCoverShare = 0.8;

// Soil cover that shields against raindrops, kg/ha: 0.8 x standing biomass
// + residue lying on the soil.
double erosionCover(double standingKgHa, double residueKgHa);

// Cover and management factor C of the universal soil loss equation
// (dimensionless) from the soil cover (kg/ha) and the plant's minimum C
// (USLE_C of crop.dat): C = exp((ln 0.8 - ln Cmin) exp(-0.00115 cover) + ln Cmin)
// (SWAT theoretical documentation).
double coverFactor(double coverKgHa, double cMin);

// C factor of permanent pasture, range and idle land (dimensionless) from its
// ground cover (0-1): Table 10 of Agriculture Handbook 537 (Wischmeier and
// Smith 1978), no appreciable canopy, cover at the surface of grass,
// grasslike plants, decaying compacted duff or litter (type G): 0.45, 0.20,
// 0.10, 0.042, 0.013 and 0.003 at 0, 20, 40, 60, 80 and 95-100 % ground
// cover, log-linear in between. A grass sward's leaves touch the surface, so
// the handbook counts them as ground cover; its raised-canopy columns are for
// tall forbs and brush, and no canopy term is added for grass.
double pastureCoverFactor(double groundCover);

// Coarse fragment factor CFRG = exp(-0.053 rock %) of the top layer
// (dimensionless; Simanton et al. 1984, SWAT theoretical documentation).
double rockFactor(double rockPercent);

// Sediment yield by the modified universal soil loss equation (MUSLE,
// Williams 1975), metric tons for the whole HRU:
//   sed = 11.8 (Q qp)^0.56 K C P LS CFRG
// with Q the event's runoff volume in m3 (runoff mm x area ha x 10 m3/(mm ha)),
// qp the peak rate in m3/s, K in 0.013 t m2 h/(m3 t cm), C, P, LS and the
// coarse-fragment factor CFRG dimensionless.
double musle(double runoffMm, double peakRate, double areaHa, double k, double c, double p,
             double ls, double rock);

// Soil loss by the universal soil loss equation (Wischmeier and Smith 1978),
// t/ha: 1.292 EI K C P LS CFRG, EI the rain's erosivity (rain mm x kinetic
// energy MJ/(ha mm) x wettest half-hour intensity mm/h / 1000); the energy
// 12.1 + 8.9 (log10 i30 - 0.434) (Brown and Foster 1987, metric).
double usle(double rain, double halfHourShare, double k, double c, double p, double ls,
            double rock);

// Enrichment ratio of sediment-attached nutrients (dimensionless) from the
// sediment concentration in the runoff, 0.78 conc^-0.2468 with conc in Mg/m3
// (Menzel 1980, SWAT theoretical documentation), kept within
// 1-3.5 (the project's bounds); fixed when given (> 0).
double enrichmentRatio(double sedimentT, double areaHa, double runoffMm, double fixed);

}  // namespace swat
