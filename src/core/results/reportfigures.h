#pragma once

#include <array>

namespace zel {

// The figures behind a report, for callers that show or print them. They are
// read from the same output as the report, in the report's units, so a panel,
// a chart or a comparison never disagrees with the report.
struct ReportFigures {
  bool incompleteRun = false;  // the model's output was missing or unusable
  double totalP = 0;           // lb/acre/year
  double allocation = 0;       // as compared: 0.0001 when the plan's is not above 0
  double pct = 0;              // (Total P − allocation) ÷ allocation × 100

  // Set once a report was written from the model's output.
  bool hasTable = false;
  // Annual totals: precipitation and runoff in inches, sediment in t/acre.
  double annualPrecip = 0;
  double annualRunoff = 0;
  double annualSediment = 0;
  // Available forage has no annual total: the mean of the twelve monthly
  // figures, dry ton/acre, as the report prints them.
  double annualForage = 0;
  // January–December: the report's monthly means.
  std::array<double, 12> monthPrecip{};
  std::array<double, 12> monthRunoff{};
  std::array<double, 12> monthSediment{};
  std::array<double, 12> monthTotalP{};
  std::array<double, 12> monthForage{};  // dry ton/acre (the detailed report's factor included)
};

// Whether the plan's own allocation was above 0 (else the verdict compares
// with the stand-in 0.0001).
inline bool allocationSet(const ReportFigures& f) {
  return f.allocation > 0.001;
}

}  // namespace zel
