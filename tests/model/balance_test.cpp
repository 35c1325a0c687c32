// Nitrogen and phosphorus mass balances of whole runs: every year, what came
// in less what left equals the change of what the field holds (soil pools
// and plant), within 0.1 % of the year's inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "support_test_helpers.h"

namespace swat::test {
namespace {

struct Balance {
  double in = 0, out = 0, change = 0;
  double error() const { return in - out - change; }
};

Balance nitrogen(const Values& v, const YearStorage& s) {
  Balance b;
  b.in = v[N_APP] + v[NGRZ] + v[NRAIN] + v[NFIX] + s.flows.establishedN;
  b.out = v[NSURQ] + v[NLATQ] + v[NO3L] + v[ORGN] + v[DNIT] + s.flows.grazedN + s.flows.harvestedN;
  b.change = s.nitrogenEnd - s.nitrogenStart;
  return b;
}

Balance phosphorus(const Values& v, const YearStorage& s) {
  Balance b;
  b.in = v[P_APP] + v[PGRZ] + s.flows.establishedP;
  b.out = v[SOLP] + v[SEDP] + v[ORGP] + v[P_GW] + s.flows.grazedP + s.flows.harvestedP;
  b.change = s.phosphorusEnd - s.phosphorusStart;
  return b;
}

struct Case {
  const char* name;
  std::function<void(FieldPlan&)> change;
};

const std::vector<int> kAllYear = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

const Case kCases[] = {
    {"grazed bermudagrass with litter", [](FieldPlan&) {}},
    {"grazed to the floor",
     [](FieldPlan& p) {
       p.stockingRate = 1.2;
       p.grazedMonths = kAllYear;
     }},
    {"cool-season hay, no litter",
     [](FieldPlan& p) {
       p.forage = "Cool";
       p.hayMonths = {5, 9};
       p.litterN = 0;
       p.litterP2O5 = 0;
       p.stockingRate = 0;
     }},
    {"heavy litter on high STP, steep",
     [](FieldPlan& p) {
       p.stp = 400;
       p.litterN = 400;
       p.litterP2O5 = 400;
       p.slopePercent = 12;
     }},
};

class NutrientBalance : public ::testing::TestWithParam<DataSource> {};

TEST_P(NutrientBalance, NitrogenAndPhosphorusCloseEveryYear) {
  for (const Case& c : kCases) {
    FieldPlan plan;
    c.change(plan);
    RunFolder folder(GetParam(), plan);
    if (!folder.skipReason.empty()) GTEST_SKIP() << folder.skipReason;
    Simulation sim = simulateFolder(folder.path());
    ASSERT_EQ(sim.years.size(), sim.storage.size());
    ASSERT_FALSE(sim.years.empty());
    for (std::size_t y = 0; y < sim.years.size(); ++y) {
      const Values& v = sim.years[y].values;
      const YearStorage& s = sim.storage[y];
      Balance n = nitrogen(v, s), p = phosphorus(v, s);
      ASSERT_GT(n.in, 0) << c.name;
      EXPECT_LE(std::fabs(n.error()), 0.001 * n.in)
          << c.name << ", year " << s.year << ": N in " << n.in << ", out " << n.out << ", stored "
          << n.change;
      // A year without any P applied still has to close: measure against
      // what left it then.
      double pScale = std::max(p.in, p.out);
      EXPECT_LE(std::fabs(p.error()), 0.001 * pScale + 1e-9)
          << c.name << ", year " << s.year << ": P in " << p.in << ", out " << p.out << ", stored "
          << p.change;
    }
  }
}

TEST_P(NutrientBalance, WaterClosesAlongsideWithinAMillimetre) {
  FieldPlan plan;
  plan.stockingRate = 1.2;
  plan.grazedMonths = kAllYear;
  RunFolder folder(GetParam(), plan);
  if (!folder.skipReason.empty()) GTEST_SKIP() << folder.skipReason;
  Simulation sim = simulateFolder(folder.path());
  for (std::size_t y = 0; y < sim.years.size(); ++y) {
    const Values& v = sim.years[y].values;
    const YearStorage& s = sim.storage[y];
    double stored = (s.soilWaterEnd - s.soilWaterStart) + (s.snowEnd - s.snowStart);
    EXPECT_NEAR(v[ET] + v[SURQ] + v[PERC] + v[LATQ] + stored, v[PRECIP], 1.0) << "year " << s.year;
  }
}

INSTANTIATE_TEST_SUITE_P(Data, NutrientBalance,
                         ::testing::Values(DataSource::Fixtures, DataSource::Installation),
                         [](const auto& tp) {
                           return tp.param == DataSource::Fixtures ? "Fixtures" : "Installation";
                         });

}  // namespace
}  // namespace swat::test
