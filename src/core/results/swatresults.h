#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/results/reportfigures.h"

namespace zel {

// The quantities gathered from the model's HRU output, in the order of the
// sums. Forage is three quarters of the biomass; it has no all-months sum.
enum Quantity : std::size_t { Precip, Runoff, Sediment, Solp, Sedp, Orgp, Forage, kQuantities };

// What the reading of the model's output yields to the reports.
struct SwatResults {
  std::optional<double> hayHarvest;  // short tons per acre; none prints "?????"
  std::string hydrologicGroup;       // empty when the soil is not in the index
  // Slot 1–12 = January–December, slot 0 = all months (forage stays 0 there).
  std::array<std::array<float, kQuantities>, 13> sums{};
  std::array<float, 13> counts{};      // lines per month 1–12; slot 0 stays 0
  int monthlyLines = 0;                // lines accumulated in all
  std::vector<YearFigures> yearLines;  // the year lines, in file order

  // Simulated years: one line per month and year.
  double years() const { return monthlyLines / 12.0; }

  // Means of month m (1–12) in the report's units.
  double meanPrecip(int m) const { return sum(m, Precip) / counts[slot(m)] / 25.4; }
  double meanRunoff(int m) const { return sum(m, Runoff) / counts[slot(m)] / 25.4; }
  double meanSediment(int m) const { return sum(m, Sediment) / counts[slot(m)] * 0.446; }
  double meanP(int m, Quantity q) const { return sum(m, q) / counts[slot(m)] * 0.892; }
  double meanTotalP(int m) const {
    return (sum(m, Sedp) + sum(m, Orgp) + sum(m, Solp)) / counts[slot(m)] * 0.892;
  }
  // Available forage, dry ton/acre (the detailed report adds its factor 1.1).
  double meanForage(int m) const { return sum(m, Forage) / counts[slot(m)] * 0.446; }

  // Annual totals in the report's units.
  double annualPrecip() const { return sum(0, Precip) / years() / 25.4; }
  double annualRunoff() const { return sum(0, Runoff) / years() / 25.4; }
  double annualSediment() const { return sum(0, Sediment) / years() * 0.446; }
  double annualP(Quantity q) const { return sum(0, q) / years() * 0.892; }
  // Total P, lb/acre/year: the figure the verdict compares with the allocation.
  // Its three sums are added in single precision, as the model's own sums.
  double annualTotalP() const {
    const float total = sums[0][Sedp] + sums[0][Orgp] + sums[0][Solp];
    return total / years() * 0.892;
  }

 private:
  static std::size_t slot(int m) { return static_cast<std::size_t>(m); }
  double sum(int m, Quantity q) const { return sums[slot(m)][q]; }
};

}  // namespace zel
