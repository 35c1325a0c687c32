#pragma once

#include <array>
#include <string>

namespace zel {

// One month of the management table. Texts are held exactly as typed.
struct MonthRow {
  int hay = 0;     // 1 = a hay cutting this month
  std::string GR;  // stocking rate, AU/acre
  std::string LN;  // poultry-litter N, lb/acre
  std::string LP;  // poultry-litter P2O5, lb/acre
  std::string CN;  // commercial N, lb/acre
  std::string CP;  // commercial P2O5, lb/acre

  bool operator==(const MonthRow&) const = default;
};

// The field data of the main window. Months: 0 = January … 11 = December.
struct Plan {
  std::string Owner;
  std::string planmaker;
  std::string field;
  std::string mydate;
  std::string Area;
  std::string ALLP = "0";
  std::string Soil = "Choose a Soil";
  std::string Forage = "Choose";
  std::string STP;
  std::string MINF;
  std::string YG;
  std::string slope;
  std::string SL;
  std::string E;
  std::string N;
  std::string Datum = "Datum";
  std::array<MonthRow, 12> months{};

  bool operator==(const Plan&) const = default;
};

// The developer settings of the special tools window.
struct ToolOptions {
  bool integrityCheckOn = true;    // Tamper Prevention
  bool inputChecksOn = true;       // Check For Improper Input
  bool smoothCurveNumbers = true;  // Smooth CN2 Transitions
  bool highDetailOutput = false;   // High Detail Output
  std::string cnoverride;
  std::string SIMTYPE = "Radidavo 75-90";
  std::string CalType = "ZEL Default";
  std::string ALLP = "0";

  bool operator==(const ToolOptions&) const = default;
};

}  // namespace zel
