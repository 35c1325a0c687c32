#pragma once

#include <string>
#include <vector>

namespace swat {

// One layer of "000010001.sol" as written: depth of its bottom and its properties.
struct SoilLayerData {
  double depth = 0;                               // mm, bottom of the layer
  double bulkDensity = 0;                         // Mg/m3
  double awc = 0;                                 // available water, mm/mm
  double ksat = 0;                                // mm/h
  double carbon = 0;                              // organic carbon, weight %
  double clay = 0, silt = 0, sand = 0, rock = 0;  // %
  double albedo = 0;
  double usleK = 0;
};

struct SoilProfile {
  std::string name;
  std::string hydroGroup;
  double maxRootDepth = 0;  // mm
  double anionExclusion = 0.5;
  std::vector<SoilLayerData> layers;
};

SoilProfile readSoil(const std::string& folder);

}  // namespace swat
