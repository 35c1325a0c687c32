#pragma once

#include <string>
#include <vector>

#include "core/base/mgtlayout.h"

namespace swat {

// Operation codes of the management file (its layout is shared with the writer).
inline constexpr int kPlant = zel::mgt::kPlant;
inline constexpr int kFertilise = zel::mgt::kFertilise;
inline constexpr int kTill = zel::mgt::kTill;
inline constexpr int kHarvest = zel::mgt::kHarvest;
inline constexpr int kGraze = zel::mgt::kGraze;

// One scheduled operation; it takes place on its date every year.
struct Operation {
  int line = 0;  // in the file, for messages
  int month = 1, day = 1, code = 0;
  // planting
  double heatUnits = 0;
  int plantCode = 0;
  double cnop = 0;  // curve number from this date on; 0 = unchanged
  // fertiliser
  double surfaceFraction = 1;  // share placed in the top 10 mm
  int fertCode = 0;
  double amount = 0;  // kg/ha
  // tillage
  int tillCode = 0;
  // harvest
  double harvestIndex = 0;       // share of the standing biomass cut
  double harvestEfficiency = 0;  // share of the cut taken away
  // grazing
  double eaten = 0;  // kg/ha a day
  int grazingDays = 0;
  double trampled = 0;  // kg/ha a day
  double manure = 0;    // kg/ha a day
  int manureCode = 0;
};

// "000010001.mgt": minimum standing biomass for grazing, the curve number
// and the year's schedule.
struct Management {
  double minBiomass = 0;  // kg/ha
  double cn2 = 0;
  std::vector<Operation> ops;
};

Management readManagement(const std::string& folder);

}  // namespace swat
