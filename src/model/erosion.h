#pragma once

namespace swat {

// Topographic factor of the universal soil loss equation.
double lsFactor(double slopeLength, double slope);

// C factor of bare soil: freshly worked ground, and an undisturbed perennial
// sod whose crowns and roots still bind the surface when nothing covers it
// (the universal soil loss equation's table for permanent pasture).
inline constexpr double kBareSoilC = 0.8;
inline constexpr double kBareSodC = 0.45;

// Cover and management factor from the cover above the soil (plant and
// residue, kg/ha), the plant's minimum C factor and the C factor of the soil
// when nothing covers it.
double coverFactor(double coverKgHa, double cMin, double cBare = kBareSoilC);

// Coarse fragment factor from the rock content of the top layer, %.
double rockFactor(double rockPercent);

// Sediment yield by the modified universal soil loss equation, metric tons
// for the whole HRU: runoff mm, peak rate m3/s, area ha.
double musle(double runoffMm, double peakRate, double areaHa, double k, double c, double p,
             double ls, double rock);

// Soil loss by the universal soil loss equation (rainfall erosivity), t/ha.
double usle(double rain, double halfHourShare, double k, double c, double p, double ls,
            double rock);

// Enrichment ratio of sediment-attached nutrients from the sediment
// concentration in the runoff; fixed when given (> 0).
double enrichmentRatio(double sedimentT, double areaHa, double runoffMm, double fixed);

}  // namespace swat
