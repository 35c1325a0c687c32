#pragma once

namespace swat {

// Topographic factor of the universal soil loss equation.
double lsFactor(double slopeLength, double slope);

// Cover and management factor from the cover above the soil (standing
// biomass and residue, kg/ha) and the plant's minimum C factor.
double coverFactor(double coverKgHa, double cMin);

// Coarse fragment factor from the rock content of the top layer, %.
double rockFactor(double rockPercent);

// Sediment yield by the modified universal soil loss equation, metric tons
// for the whole HRU: runoff mm, peak rate m3/s, area ha.
double musle(double runoffMm, double peakRate, double areaHa, double k, double c, double p,
             double ls, double rock);

// Soil loss by the universal soil loss equation (rainfall erosivity), t/ha.
double usle(double rain, double halfHourShare, double k, double c, double p, double ls, double rock);

// Enrichment ratio of sediment-attached nutrients from the sediment
// concentration in the runoff; fixed when given (> 0).
double enrichmentRatio(double sedimentT, double areaHa, double runoffMm, double fixed);

}  // namespace swat
