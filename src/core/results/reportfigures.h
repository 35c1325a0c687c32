#pragma once

#include <array>
#include <optional>
#include <vector>

namespace zel {

// One simulated year as the model's year line gives it, in the report's units.
struct YearFigures {
  int year = 0;
  double totalP = 0;    // lb/acre
  double runoff = 0;    // in
  double sediment = 0;  // t/acre
};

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

  // Each simulated year's figures from the model's year lines, in order.
  std::vector<YearFigures> years;

  // The years whose Total P is above the allocation as compared (the verdict's rule).
  int yearsOverAllocation() const {
    int n = 0;
    for (const YearFigures& y : years)
      if (y.totalP > allocation) ++n;
    return n;
  }
  // The year of the largest Total P (the first such); nothing without years.
  std::optional<YearFigures> worstYear() const {
    std::optional<YearFigures> worst;
    for (const YearFigures& y : years)
      if (!worst || y.totalP > worst->totalP) worst = y;
    return worst;
  }
};

// Whether the plan's own allocation was above 0 (else the verdict compares
// with the stand-in 0.0001).
inline bool allocationSet(const ReportFigures& f) {
  return f.allocation > 0.001;
}

}  // namespace zel
