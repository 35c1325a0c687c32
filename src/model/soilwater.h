#pragma once

#include <vector>

#include "model/state.h"

namespace swat {

struct WaterRouting {
  std::vector<double> percolation;  // mm leaving each layer downwards
  std::vector<double> lateral;      // mm leaving each layer sideways
  double bottomPercolation = 0;     // mm leaving the profile
  double lateralTotal = 0;
};

// Adds the infiltrated water to the top layer and routes the water above
// field capacity down through the layers (storage routing with the travel
// time from saturated conductivity) and sideways (kinematic storage on the
// hillslope). Water above saturation always moves on.
WaterRouting routeSoilWater(std::vector<Layer>& layers, double infiltration, double slope,
                            double slopeLength);

// Soil evaporation up to esMax, spread over the upper 500 mm with ESCO
// compensation and reduced below field capacity. Returns mm evaporated.
double evaporateSoil(std::vector<Layer>& layers, double esMax, double esco);

// Plant water uptake up to epMax within the root zone, with EPCO compensation
// and reduced below a quarter of the available water. Returns mm taken up.
double plantWaterUptake(std::vector<Layer>& layers, double epMax, double rootDepth, double epco);

}  // namespace swat
