#pragma once

// The layout of the management file "000010001.mgt": operation codes and the
// columns (counted from 1, both ends included) of every field, in one place
// for the writer (swatin/mgtfile.cpp) and the model's reader (src/model).
// Header only, no dependencies: the model program includes it without
// linking the rules.

namespace zel::mgt {

struct Columns {
  int first;
  int last;
  constexpr int width() const { return last - first + 1; }
};

// Line 2: widths 1, 3, 4, 4, then seven fields of 8.
inline constexpr Columns kLine2Fields[] = {{1, 1},   {2, 4},   {5, 8},   {9, 12},
                                           {13, 20}, {21, 28}, {29, 36}, {37, 44},
                                           {45, 52}, {53, 60}, {61, 68}};
inline constexpr Columns kMinBiomass = kLine2Fields[7];  // minimum biomass for grazing, kg/ha
inline constexpr Columns kCn2 = kLine2Fields[9];         // curve number CN2

// Lines 3 on: one operation a line.
inline constexpr Columns kMonth{1, 4};
inline constexpr Columns kDay{5, 8};
inline constexpr Columns kHeatUnitShare{9, 16};  // scheduling by heat units: always 0 here
inline constexpr Columns kOpCode{17, 20};

// Operation codes.
inline constexpr int kPlant = 1;
inline constexpr int kFertilise = 3;
inline constexpr int kTill = 6;
inline constexpr int kHarvest = 7;
inline constexpr int kGraze = 9;

// Planting: heat units to maturity, plant code, three values the model does
// not read (0, 0, 1), the 99 of columns 61-66 and the curve number.
inline constexpr Columns kHeatUnits{21, 28};
inline constexpr Columns kPlantCode{29, 32};
inline constexpr Columns kPlantValues[] = {{33, 40}, {41, 48}, {49, 56}};
inline constexpr Columns kPlantTarget{61, 66};
inline constexpr Columns kPlantCurveNumber{67, 72};

// Fertiliser: share in the top 10 mm, fertiliser code, amount kg/ha.
inline constexpr Columns kSurfaceShare{21, 28};
inline constexpr Columns kFertCode{29, 32};
inline constexpr Columns kFertAmount{33, 40};

// Tillage: the implement's code in till.dat; the monthly line also carries a
// curve number of 0 (unchanged) in columns 67-72.
inline constexpr Columns kTillCode{29, 32};
inline constexpr Columns kTillCurveNumber{67, 72};
inline constexpr int kMonthlyTillCode = 79;

// Hay cut: share of the standing biomass cut, share of the cut taken away.
inline constexpr Columns kHarvestIndex{21, 28};
inline constexpr Columns kHarvestEfficiency{33, 40};

// Grazing: eaten kg/ha/day, days, trampled kg/ha/day, manure kg/ha/day and
// the manure's fertiliser code.
inline constexpr Columns kEaten{21, 28};
inline constexpr Columns kGrazingDays{29, 32};
inline constexpr Columns kTrampled{33, 40};
inline constexpr Columns kManure{49, 56};
inline constexpr Columns kManureCode{57, 60};

}  // namespace zel::mgt
