#pragma once

#include <array>
#include <string>
#include <vector>

namespace swat {

// "000010001.hru": the field's share of the subbasin and its topography.
struct HruData {
  double fraction = 1;     // of the subbasin area
  double slopeLength = 0;  // m
  double slope = 0;        // m/m
  double manningN = 0.1;   // overland flow
};

// "000010001.chm": starting nutrient concentrations per soil layer, mg/kg
// (0 = the model's own starting value).
struct ChemData {
  std::array<double, 10> nitrate{}, organicN{}, labileP{}, organicP{};
};

HruData readHru(const std::string& folder);
ChemData readChem(const std::string& folder);

}  // namespace swat
