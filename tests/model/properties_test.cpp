// Properties the field model must show on any sound data: the water balance
// closes, losses answer to the plan in the directions seen in the field, and
// a grazed bermudagrass pasture gives plausible figures. Each runs on the
// test's fixtures and again on the staged installation data.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "support_test_helpers.h"

namespace swat::test {
namespace {

class ModelProperties : public ::testing::TestWithParam<DataSource> {
 protected:
  // Simulates plan; the reason when the data source lacks a file.
  std::string run(const FieldPlan& plan, Simulation& out) {
    RunFolder folder(GetParam(), plan);
    if (folder.skipReason.empty()) out = simulateFolder(folder.path());
    return folder.skipReason;
  }
};

#define RUN_OR_SKIP(plan, sim) \
  Simulation sim;              \
  if (std::string why = run(plan, sim); !why.empty()) GTEST_SKIP() << why

TEST_P(ModelProperties, WaterBalanceClosesEveryYear) {
  RUN_OR_SKIP(FieldPlan{}, sim);
  ASSERT_FALSE(sim.years.empty());
  for (std::size_t y = 0; y < sim.years.size(); ++y) {
    const Values& v = sim.years[y].values;
    const YearStorage& s = sim.storage[y];
    double change = (s.soilWaterEnd - s.soilWaterStart) + (s.snowEnd - s.snowStart);
    double out = v[ET] + v[SURQ] + v[PERC] + v[LATQ] + change;
    EXPECT_NEAR(out, v[PRECIP], 0.01 * v[PRECIP]) << "year " << sim.years[y].year;
    EXPECT_GT(v[ET], 0);
    EXPECT_GT(v[PRECIP], 0);
  }
}

const std::vector<int> kAllYear = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

double solubleShare(const Values& v) {
  return v[SOLP] / totalP(v);
}

struct Direction {
  const char* name;
  std::function<void(FieldPlan&)> low, high;
  std::function<double(const Values&)> measure;
};

class ModelDirections : public ::testing::TestWithParam<std::tuple<DataSource, int>> {};

// clang-format off
const Direction kDirections[] = {
    {"total P rises with STP", [](FieldPlan& p) { p.stp = 50; }, [](FieldPlan& p) { p.stp = 250; }, totalP},
    {"total P rises with litter P2O5", [](FieldPlan& p) { p.litterP2O5 = 0; },
     [](FieldPlan& p) { p.litterP2O5 = 240; }, totalP},
    // An ungrazed sward against one overgrazed all year down to 300 lb/acre.
    // (The referee's pair, grazed to 500 lb/acre from March to October, no
    // longer differs much: the sward keeps its cover of stubble, standing dead
    // and litter, where the published model's bare floor lost ten times as much.)
    {"total P rises with heavier grazing", [](FieldPlan& p) { p.stockingRate = 0; },
     [](FieldPlan& p) { p.stockingRate = 1.2; p.grazedMonths = kAllYear; p.minForage = 300; }, totalP},
    {"total P rises with slope", [](FieldPlan& p) { p.slopePercent = 2; }, [](FieldPlan& p) { p.slopePercent = 8; },
     totalP},
    {"total P rises with CN2", [](FieldPlan& p) { p.cn2 = 60; }, [](FieldPlan& p) { p.cn2 = 78; }, totalP},
    {"runoff rises with CN2", [](FieldPlan& p) { p.cn2 = 60; }, [](FieldPlan& p) { p.cn2 = 78; },
     [](const Values& v) { return v[SURQ]; }},
    {"sediment rises with slope", [](FieldPlan& p) { p.slopePercent = 2; }, [](FieldPlan& p) { p.slopePercent = 12; },
     [](const Values& v) { return v[SYLD]; }},
    {"sediment rises with slope length", [](FieldPlan& p) { p.slopeLengthFt = 100; },
     [](FieldPlan& p) { p.slopeLengthFt = 400; }, [](const Values& v) { return v[SYLD]; }},
    {"an ungrazed field keeps more biomass than a heavily grazed one",
     [](FieldPlan& p) { p.stockingRate = 1.5; p.grazedMonths = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}; },
     [](FieldPlan& p) { p.stockingRate = 0; },
     [](const Values& v) { return v[BIOM]; }},
    {"soluble P rises with STP", [](FieldPlan& p) { p.stp = 50; }, [](FieldPlan& p) { p.stp = 400; },
     [](const Values& v) { return v[SOLP]; }},
    // On a sward grazed to its floor, as on the referee field; under a closed
    // sward nearly all the P lost is soluble whatever the litter.
    {"the soluble share of P rises with litter on the surface",
     [](FieldPlan& p) { p.litterP2O5 = 0; p.stockingRate = 1.0; p.grazedMonths = {3, 4, 5, 6, 7, 8, 9, 10}; },
     [](FieldPlan& p) { p.litterP2O5 = 240; p.stockingRate = 1.0; p.grazedMonths = {3, 4, 5, 6, 7, 8, 9, 10}; },
     solubleShare},
    {"sediment rises as grazing leaves less forage standing",
     [](FieldPlan& p) { p.stockingRate = 1.2; p.grazedMonths = kAllYear; p.minForage = 2000; },
     [](FieldPlan& p) { p.stockingRate = 1.2; p.grazedMonths = kAllYear; p.minForage = 300; },
     [](const Values& v) { return v[SYLD]; }},
    {"hay cutting yields a harvest", [](FieldPlan& p) { p.hayMonths = {}; },
     [](FieldPlan& p) { p.hayMonths = {6, 8}; }, [](const Values& v) { return v[YLD]; }},
};
// clang-format on

TEST_P(ModelDirections, QuantityRisesWithTheInput) {
  auto [source, index] = GetParam();
  const Direction& d = kDirections[index];
  FieldPlan low, high;
  d.low(low);
  d.high(high);
  RunFolder lowFolder(source, low), highFolder(source, high);
  if (!lowFolder.skipReason.empty()) GTEST_SKIP() << lowFolder.skipReason;
  double a = d.measure(simulateFolder(lowFolder.path()).average);
  double b = d.measure(simulateFolder(highFolder.path()).average);
  EXPECT_GT(b, a) << d.name;
}

TEST_P(ModelProperties, EveryOutputValueIsFiniteAndNonNegativeWhereItMustBe) {
  FieldPlan plan;
  plan.hayMonths = {6};
  RUN_OR_SKIP(plan, sim);
  auto check = [](const PeriodRecord& r) {
    for (int c = 0; c < kColumnCount; ++c) {
      ASSERT_TRUE(std::isfinite(r.values[c]))
          << kColumns[c].heading << " " << r.year << "/" << r.month;
      if (!kColumns[c].signedValue) {
        EXPECT_GE(r.values[c], 0) << kColumns[c].heading << " " << r.year << "/" << r.month;
      }
    }
  };
  for (const PeriodRecord& r : sim.months) check(r);
  for (const PeriodRecord& r : sim.years) check(r);
}

TEST(ModelExtremes, PlansAtTheEdgesStayFiniteAndBalanced) {
  // clang-format off
  const std::pair<const char*, std::function<void(FieldPlan&)>> plans[] = {
      {"flat", [](FieldPlan& p) { p.slopePercent = 0; }},
      {"very steep and long", [](FieldPlan& p) { p.slopePercent = 100; p.slopeLengthFt = 3000; }},
      {"low curve number", [](FieldPlan& p) { p.cn2 = 25; }},
      {"high curve number", [](FieldPlan& p) { p.cn2 = 98; }},
      {"overstocked all year", [](FieldPlan& p) { p.stockingRate = 5; p.grazedMonths = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}; }},
      {"no soil P", [](FieldPlan& p) { p.stp = 0; }},
      {"very high soil P and litter", [](FieldPlan& p) { p.stp = 2000; p.litterN = 2000; p.litterP2O5 = 2000; }},
      {"cool season cut monthly", [](FieldPlan& p) { p.forage = "Cool"; p.hayMonths = {4, 5, 6, 7, 8, 9}; }},
  };
  // clang-format on
  for (const auto& [name, change] : plans) {
    FieldPlan plan;
    change(plan);
    RunFolder folder(DataSource::Fixtures, plan, 5);
    Simulation sim = simulateFolder(folder.path());
    for (const PeriodRecord& r : sim.months) {
      for (int c = 0; c < kColumnCount; ++c) {
        ASSERT_TRUE(std::isfinite(r.values[c])) << name << ": " << kColumns[c].heading;
        if (!kColumns[c].signedValue) {
          ASSERT_GE(r.values[c], 0) << name << ": " << kColumns[c].heading;
        }
      }
    }
    for (std::size_t y = 0; y < sim.years.size(); ++y) {
      const Values& v = sim.years[y].values;
      const YearStorage& st = sim.storage[y];
      double stored = (st.soilWaterEnd - st.soilWaterStart) + (st.snowEnd - st.snowStart);
      EXPECT_NEAR(v[ET] + v[SURQ] + v[PERC] + v[LATQ] + stored, v[PRECIP], 0.01 * v[PRECIP])
          << name;
    }
  }
}

TEST_P(ModelProperties, GrazedBermudagrassOnBSoilIsPlausible) {
  // Default smoothing with 500 lb/acre minimum forage on a B soil gives CN2 70.
  for (double stp : {50.0, 300.0}) {
    FieldPlan plan;
    plan.cn2 = 70;
    plan.stp = stp;
    RUN_OR_SKIP(plan, sim);
    const Values& a = sim.average;
    EXPECT_GE(a[SURQ], 0.05 * a[PRECIP]) << "STP " << stp;
    EXPECT_LE(a[SURQ], 0.30 * a[PRECIP]) << "STP " << stp;
    double lbPerAcre = totalP(a) * 0.892;
    EXPECT_GE(lbPerAcre, 0.1) << "STP " << stp;
    EXPECT_LE(lbPerAcre, 5.0) << "STP " << stp;
  }
}

TEST_P(ModelProperties, HeavilyStockedAndLitteredPastureStaysWithinFieldMeasuredLosses) {
  // A lot by the poultry houses: stocked all year down to its floor, littered
  // on a high-P soil. The published model loses 3.8 t/acre a year from a
  // sward grazed to its floor on a 5 % slope with CN2 74; this lot is
  // steeper (8 %), sheds more (CN2 82) and is grazed all year, which may
  // take it to about four times that, never to the losses of bare ground.
  FieldPlan plan;
  plan.stp = 420;
  plan.cn2 = 82;
  plan.slopePercent = 8;
  plan.slopeLengthFt = 180;
  plan.forage = "Mixed";
  plan.stockingRate = 1.2;
  plan.grazedMonths = kAllYear;
  plan.litterN = 230;
  plan.litterP2O5 = 285;
  RUN_OR_SKIP(plan, sim);
  const Values& a = sim.average;
  double tonsPerAcre = a[SYLD] * 0.446;
  EXPECT_GE(tonsPerAcre, 0.05);
  EXPECT_LE(tonsPerAcre, 15.0);
  EXPECT_GT(totalP(a) * 0.892, 1.0) << "clearly more than a pasture within its allocation";
}

INSTANTIATE_TEST_SUITE_P(Data, ModelProperties,
                         ::testing::Values(DataSource::Fixtures, DataSource::Installation),
                         [](const auto& tp) {
                           return tp.param == DataSource::Fixtures ? "Fixtures" : "Installation";
                         });

INSTANTIATE_TEST_SUITE_P(
    Data, ModelDirections,
    ::testing::Combine(::testing::Values(DataSource::Fixtures, DataSource::Installation),
                       ::testing::Range(0, static_cast<int>(std::size(kDirections)))),
    [](const auto& tp) {
      std::string name =
          std::get<0>(tp.param) == DataSource::Fixtures ? "Fixtures_" : "Installation_";
      std::string what = kDirections[std::get<1>(tp.param)].name;
      for (char& c : what) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name + what;
    });

}  // namespace
}  // namespace swat::test
