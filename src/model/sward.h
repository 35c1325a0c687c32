#pragma once

#include "model/state.h"

namespace swat {

// The dead matter of a sward: live shoots die to standing dead (leaf ageing
// and frost), standing dead falls to the litter on the soil, and the litter
// decomposes into the soil's organic pools. This is what keeps a grazed or cut
// sward covered and an ungrazed one at a sward's standing crop.

// Leaf lifespan of a grass in thermal time, degree-days (deg C d) above the
// plant's base temperature: leaves live about three leaf-appearance intervals,
// 330-500 deg C d for temperate forage grasses (Lemaire and Chapman 1996,
// tissue flows in grazed plant communities); the slow end is taken. Each day
// the share (mean temperature - TBASE) / lifespan of the live shoots dies.
inline constexpr double kLeafLifespanDegreeDays = 500;

// Frost kill of live shoots, share a day, by the curve x / (x + exp(a - b x))
// of the frost below 0 deg C (x = -Tmin, deg C) through 1 % at -5 deg C and
// 5 % at -15 deg C: EPIC's frost damage (Williams et al. 1989) with its usual
// parameters FRST1 5.01 and FRST2 15.05.
inline constexpr double kFrostPoint1 = 5, kFrostShare1 = 0.01;
inline constexpr double kFrostPoint2 = 15, kFrostShare2 = 0.05;

// Shares of the N and P of dying leaves that the plant withdraws before they
// die (resorption efficiency): 0.50 for N and 0.52 for P, the means over
// perennial species of Aerts (1996, J. Ecol. 84:597). The dead leaves keep
// the rest.
inline constexpr double kNitrogenResorption = 0.50;
inline constexpr double kPhosphorusResorption = 0.52;

// Fall of standing dead to the litter, share a day: about 15 % a month, within
// the fall rates CENTURY uses for grasses (FALLRT; Parton et al. 1987, 1993).
inline constexpr double kDeadFallRate = 0.005;

// Decomposition of surface litter at 1/day under the best temperature and
// moisture: 3.9 a year, CENTURY's rate for surface structural litter
// (DEC1(1); Parton et al. 1993), times the soil's temperature-water factor.
inline constexpr double kLitterDecayRate = 3.9 / 365;

// Share of what shoots lose to senescence and frost, 0-1 a day, for a plant
// of base temperature tbase on a day of mean temperature tav and minimum tmin.
double shootDeathShare(double tav, double tmin, double tbase);

// Live shoots die to standing dead with the N and P the plant does not
// withdraw from them (the roots are left).
void senesce(HruState& hru, double tav, double tmin);

// Standing dead falls to the litter; the litter decomposes at the rate of
// CENTURY's surface litter times decompositionFactor (the top layer's 0-1
// temperature-water factor), its N and P going into the fresh organic pools
// of the top 10 mm, where they mineralise as fresh residue does.
void fallAndDecompose(HruState& hru, double decompositionFactor);

// Ground cover of a sward (0-1): live shoots, standing dead and litter all
// touch or lie on the soil. Gregory's (1982) cover of randomly lying pieces,
// 1 - exp(-a M), M the mass in kg/ha.
double swardGroundCover(double coverMassKgHa);

// The a of the ground cover, ha/kg: 1 t/ha of herbage and litter covers about
// 70 % of the ground (1 - exp(-1.2) = 0.70), as measured on grazed improved
// pastures (Lang 1998, NSW grazing studies; NSW Agfact P2.1.14, 2005).
inline constexpr double kCoverPerMass = 0.0012;

}  // namespace swat
