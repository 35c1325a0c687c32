#pragma once

#include <string>
#include <vector>

#include "model/columns.h"
#include "model/inputs.h"
#include "model/state.h"

namespace swat {

// The values of one month (month 1-12) or one year (month 0).
struct PeriodRecord {
  int year = 0;
  int month = 0;
  Values values{};
};

// Storage at the start and end of a year, for the water, nitrogen and
// phosphorus balances, and the year's N and P flows without a column.
struct YearStorage {
  int year = 0;
  double soilWaterStart = 0, soilWaterEnd = 0;  // mm above the wilting point
  double snowStart = 0, snowEnd = 0;            // mm of water
  double nitrogenStart = 0, nitrogenEnd = 0;    // kg/ha in soil and plant
  double phosphorusStart = 0, phosphorusEnd = 0;
  NutrientFlows flows;
};

struct Simulation {
  std::vector<PeriodRecord> months;  // reported months in order
  std::vector<PeriodRecord> years;   // reported years in order
  std::vector<YearStorage> storage;  // one per reported year
  Values average{};                  // mean of the reported years
  // Facts of the field for the run summary.
  std::string plantName;
  double areaHa = 0, tconc = 0, lsFactor = 0, cn2 = 0, cn1 = 0, cn3 = 0;
  double profileDepth = 0, fieldCapacity = 0, saturation = 0;
};

// Runs the HRU day by day through the whole period of the control file.
// Throws std::runtime_error naming the quantity, year and day when a day's
// value becomes non-finite, or the field's state by the end of the month.
Simulation simulate(const Inputs& in);

// Throw std::runtime_error naming the first non-finite value among a day's
// values, or the field's state (water, snow, aquifers, nutrient pools, plant,
// dead matter) when that holds one; year and day say when.
void checkFiniteDay(const Values& day, int year, int dayOfYear);
void checkFiniteState(const HruState& hru, int year, int dayOfYear);

}  // namespace swat
