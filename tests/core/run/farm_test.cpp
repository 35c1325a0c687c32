#include "core/run/farm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/app/planfile.h"
#include "core/run/farmfile.h"
#include "support/batchfolder.h"
#include "support/fakehost.h"
#include "support/littermodel.h"
#include "support/smallinstall.h"
#include "support/tempdir.h"

namespace zel {
namespace {

// A convex loss curve bent at 100 lb/acre: base + s1 up to 100, s2 beyond.
struct Bent {
  double base, s1, s2;
  double at(double r) const { return base + s1 * std::min(r, 100.0) + s2 * std::max(0.0, r - 100); }
};

std::vector<LitterRun> sampled(const Bent& b, int upTo, int step) {
  std::vector<LitterRun> c;
  for (int r = 0; r < upTo; r += step) c.push_back({r, b.at(r), true});
  c.push_back({upTo, b.at(upTo), true});
  return c;
}

// Every placement of q lb P2O5 in tenths of q over the fields (each within
// its largest rate): the least farm loss by the true curves.
double bestOnCoarseGrid(const std::vector<Bent>& curves, const std::vector<double>& acres,
                        const std::vector<double>& largest, double q) {
  double best = 1e300;
  std::vector<int> k(curves.size(), 0);
  std::function<void(std::size_t, int)> place = [&](std::size_t f, int left) {
    if (f + 1 == curves.size()) {
      k[f] = left;
      double total = 0;
      for (std::size_t i = 0; i < curves.size(); ++i) {
        const double rate = q * k[i] / 10 / acres[i];
        if (rate > largest[i] + 1e-9) return;
        total += curves[i].at(rate) * acres[i];
      }
      best = std::min(best, total);
      return;
    }
    for (int n = 0; n <= left; ++n) {
      k[f] = n;
      place(f + 1, left - n);
    }
  };
  place(0, 10);
  return best;
}

TEST(PlaceLitterTest, TheLeastFarmLossForTheTonsAndNoMoreThanTheFieldsTake) {
  const std::vector<Bent> curves = {
      {0.5, 0.002, 0.004}, {0.8, 0.004, 0.006}, {0.6, 0.001, 0.008}, {1.0, 0.003, 0.003}};
  const std::vector<double> acres = {40, 25, 60, 15};
  const std::vector<int> largest = {157, 133, 137, 83};
  std::vector<std::vector<LitterRun>> sampledCurves;
  double capacity = 0;
  for (std::size_t i = 0; i < curves.size(); ++i) {
    sampledCurves.push_back(sampled(curves[i], largest[i], 50));
    capacity += largest[i] * acres[i];
  }
  for (double q : {0.0, 1500.0, 6100.0, 9150.0, 14000.0, 18000.0, capacity, capacity + 5000}) {
    SCOPED_TRACE(q);
    const Placement p = placeLitter(sampledCurves, acres, q);
    double placed = 0, trueLoss = 0;
    for (std::size_t i = 0; i < curves.size(); ++i) {
      EXPECT_GE(p.rates[i], 0);
      EXPECT_LE(p.rates[i], largest[i] + 1e-9);
      placed += p.rates[i] * acres[i];
      trueLoss += curves[i].at(p.rates[i]) * acres[i];
    }
    EXPECT_NEAR(placed, std::min(q, capacity), 1e-6);
    EXPECT_NEAR(p.farmTotalP, trueLoss, 1e-9);
    if (q <= capacity) {
      std::vector<double> top(largest.begin(), largest.end());
      EXPECT_LE(trueLoss, bestOnCoarseGrid(curves, acres, top, q) + 1e-9);
    }
  }
  // The cheapest phosphorus first: 9150 lb fill the third field to its bend
  // (6000 lb at 0.001), then the first (0.002) takes the rest.
  const Placement p = placeLitter(sampledCurves, acres, 9150);
  EXPECT_NEAR(p.rates[2], 100, 1e-9);
  EXPECT_NEAR(p.rates[0], 3150.0 / 40, 1e-9);
  EXPECT_EQ(p.rates[1], 0);
  EXPECT_EQ(p.rates[3], 0);
}

TEST(PlaceLitterTest, ACurveThatFallsIsFilledWhereItPaysAndInterpolationIsStraight) {
  // Loss falls from 0 to 60 then rises: the hull bridges the dip.
  const std::vector<LitterRun> dip = {
      {0, 1.0, true}, {30, 1.1, true}, {60, 0.9, true}, {100, 1.3, true}};
  EXPECT_NEAR(lossAt(dip, 15), 1.05, 1e-12);
  EXPECT_NEAR(lossAt(dip, 100), 1.3, 1e-12);
  const std::vector<LitterRun> steep = {{0, 1.0, true}, {100, 2.0, true}};
  const Placement p = placeLitter({dip, steep}, {10, 10}, 600);
  EXPECT_NEAR(p.rates[0], 60, 1e-9);
  EXPECT_EQ(p.rates[1], 0);
}

// Four fields of a stand-in farm, told apart by their slopes.
struct FarmTest : ::testing::Test {
  test::TempAppDir app;
  test::FakeHost host;
  Session session;
  const std::vector<Bent> curves = {
      {0.5, 0.002, 0.004}, {0.8, 0.004, 0.006}, {0.6, 0.001, 0.008}, {1.0, 0.003, 0.003}};
  const std::vector<int> slopes = {2, 4, 6, 8};
  const std::vector<std::string> areas = {"40", "25", "60", "15"};
  const std::vector<std::string> allocations = {"1.2", "1.4", "1", "1.25"};
  test::LitterModel model{[this](int slope, double rate) {
    for (std::size_t i = 0; i < slopes.size(); ++i)
      if (slopes[i] == slope) return curves[i].at(rate);
    return 99.0;
  }};
  FarmRequest request;

  void SetUp() override {
    test::writeSmallInstall(app);
    session.appDir = app.path();
    session.options.integrityCheckOn = 0;
    for (std::size_t i = 0; i < slopes.size(); ++i) {
      Plan p = test::soundPlan();  // Warm, yield goal 3: 150 lb N a year at most
      p.slope = std::to_string(slopes[i]);
      p.Area = areas[i];
      const std::string name = "field" + std::to_string(i + 1) + ".zel";
      test::writePlanFile(app.file(name), p);
      request.fields.push_back({name, app.file(name), allocations[i]});
    }
  }
  FarmAnswer solve(double tons, int jobs = 2) {
    request.litterTons = tons;
    return solveFarm(session, request, jobs, &model);
  }
  // The tons the fields take at their largest rates: 157 (nitrogen: 157 ×
  // 58/61 ≤ 150 < 158 × 58/61), 133, 137 and 83 lb/acre P2O5.
  double capacityTons() const { return (157 * 40 + 133 * 25 + 137 * 60 + 83 * 15) / 61.0; }
};

TEST_F(FarmTest, MoreLitterThanTheFieldsTakeFillsEachToItsLimitAndTheRestLeaves) {
  const FarmAnswer a = solve(500);
  ASSERT_TRUE(a.ok());
  const std::vector<int> largest = {157, 133, 137, 83};
  const std::vector<FieldLimit> limits = {FieldLimit::Nitrogen, FieldLimit::Phosphorus,
                                          FieldLimit::Phosphorus, FieldLimit::Phosphorus};
  for (std::size_t i = 0; i < a.fields.size(); ++i) {
    SCOPED_TRACE(i);
    const FieldAnswer& f = a.fields[i];
    ASSERT_TRUE(f.ok()) << f.problem;
    EXPECT_EQ(f.largest.rate, largest[i]);
    EXPECT_EQ(f.rateP2O5, largest[i]);
    EXPECT_EQ(f.limit, limits[i]);
    EXPECT_NEAR(f.rateN, largest[i] * 58.0 / 61.0, 1e-9);
    EXPECT_LE(f.figures.totalP, f.allocation);
    EXPECT_EQ(planCheckProblem(planWithFarmRate(f, a.perTon, 0)), "");
    // One lb/acre more breaks the allocation or the nitrogen limit.
    FieldAnswer more = f;
    more.rateP2O5 += 1;
    const bool nitrogenBreaks = !planCheckProblem(planWithFarmRate(more, a.perTon, 0)).empty();
    EXPECT_TRUE(nitrogenBreaks || curves[i].at(more.rateP2O5) > f.allocation);
  }
  EXPECT_NEAR(a.litterPlaced, capacityTons(), 1e-6);
  EXPECT_NEAR(a.litterLeft, 500 - capacityTons(), 1e-6);
  double farm = 0;
  for (const FieldAnswer& f : a.fields) farm += f.figures.totalP * f.acres;
  EXPECT_NEAR(a.farmTotalP, farm, 1e-9);
}

TEST_F(FarmTest, LessLitterGoesWhereItLosesLeastAndNoCoarsePlacementLosesLess) {
  for (int jobs : {1, 2}) {
    SCOPED_TRACE(jobs);
    const FarmAnswer a = solve(150, jobs);
    ASSERT_TRUE(a.ok());
    EXPECT_NEAR(a.litterPlaced, 150, 40 * 0.01 / 61);  // hundredths of a lb/acre
    EXPECT_NEAR(a.litterLeft, 0, 40 * 0.01 / 61);
    std::vector<double> acres, largest;
    for (const FieldAnswer& f : a.fields) {
      EXPECT_EQ(f.limit, FieldLimit::LitterRanOut);
      EXPECT_LE(f.figures.totalP, f.allocation);
      acres.push_back(f.acres);
      largest.push_back(f.largest.rate);
    }
    EXPECT_NEAR(a.fields[2].rateP2O5, 100, 0.01);
    EXPECT_NEAR(a.fields[0].rateP2O5, 78.75, 0.01);
    const double best = bestOnCoarseGrid(curves, acres, largest, a.litterPlaced * 61);
    // The model writes four decimals of kg/ha a month: a few hundredths of a lb a year.
    EXPECT_LE(a.farmTotalP, best + 0.05);
  }
}

TEST_F(FarmTest, YearsOverTheAllocationAreTheModelsYearRows) {
  const FarmAnswer a = solve(500);
  ASSERT_TRUE(a.ok());
  for (const FieldAnswer& f : a.fields) {
    ASSERT_EQ(f.figures.years.size(), 16U);
    int over = 0;
    for (int y = 0; y < 16; ++y) {
      const double expected =
          curves[&f - a.fields.data()].at(f.rateP2O5) * test::LitterModel::swing(y);
      EXPECT_EQ(f.figures.years[static_cast<std::size_t>(y)].year, 1975 + y);
      EXPECT_NEAR(f.figures.years[static_cast<std::size_t>(y)].totalP, expected, 0.001);
      if (expected > toSingle(f.field.allocation) + 0.001) ++over;
    }
    EXPECT_EQ(f.figures.yearsOverAllocation(), over);
    EXPECT_GT(over, 0);  // a mean near the allocation has years above it
    EXPECT_EQ(f.figures.worstYear()->year, 1978);
  }
}

TEST_F(FarmTest, AFieldThatCannotBeReadOrTakesNoLitterIsSaidAndTheRestSolved) {
  request.fields[1].path = app.file("missing.zel");
  request.fields[3].allocation = "0.5";  // below what the field loses without litter
  const FarmAnswer a = solve(100);
  EXPECT_FALSE(a.ok());
  EXPECT_FALSE(a.fields[1].ok());
  EXPECT_EQ(a.fields[1].stop, FieldAnswer::Stop::Plan);
  ASSERT_TRUE(a.fields[3].ok()) << a.fields[3].problem;
  EXPECT_TRUE(a.fields[3].largest.noneWithin);
  EXPECT_EQ(a.fields[3].rateP2O5, 0);
  EXPECT_EQ(a.fields[3].limit, FieldLimit::Phosphorus);
  EXPECT_TRUE(a.fields[0].ok());
  EXPECT_NEAR(a.litterPlaced, 100, 0.01);
}

TEST_F(FarmTest, ANamedMonthTakesTheLitterWithTheAnalysisRatio) {
  request.month = 9;
  request.perTon = {30, 60};
  const FarmAnswer a = solve(20);
  ASSERT_TRUE(a.ok());
  const FieldAnswer& f = a.fields[2];
  const Plan p = planWithFarmRate(f, a.perTon, 9);
  EXPECT_EQ(toNumber(p.months[8].LP), std::round(f.rateP2O5 * 100) / 100);
  EXPECT_NEAR(toNumber(p.months[8].LN), f.rateP2O5 / 2, 0.01);
  EXPECT_EQ(p.months[3].LP, "45");  // April stays as the plan has it
}

TEST(FarmFileTest, WrittenAndReadBackWithPlansRelativeToTheFile) {
  test::TempDir dir;
  FarmFile farm;
  farm.farm = "Hillside Poultry";
  farm.preparer = "Pat Planner";
  farm.request.litterTons = 250.5;
  farm.request.perTon = {55, 60.5};
  farm.request.month = 4;
  farm.request.fields = {{"", dir.path() + "/plans/north.zel", "1.5"},
                         {"", dir.path() + "/east field.zel", "2"}};
  std::string error;
  const std::string path = dir.path() + "/farm.zfarm";
  ASSERT_TRUE(writeFarmFile(path, farm, &error)) << error;
  const std::string bytes = *readFileBytes(path);
  EXPECT_NE(bytes.find("field = plans/north.zel\r\n"), std::string::npos) << bytes;
  EXPECT_EQ(bytes.rfind("ZEL Calculator farm file, version 1\r\n", 0), 0U);
  auto back = readFarmFile(path, &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->farm, "Hillside Poultry");
  EXPECT_EQ(back->preparer, "Pat Planner");
  EXPECT_EQ(back->request.litterTons, 250.5);
  EXPECT_EQ(back->request.perTon.nitrogen, 55);
  EXPECT_EQ(back->request.perTon.p2o5, 60.5);
  EXPECT_EQ(back->request.month, 4);
  ASSERT_EQ(back->request.fields.size(), 2U);
  EXPECT_EQ(back->request.fields[0].plan, "plans/north.zel");
  EXPECT_EQ(back->request.fields[0].path, dir.path() + "/plans/north.zel");
  EXPECT_EQ(back->request.fields[1].path, dir.path() + "/east field.zel");
  EXPECT_EQ(back->request.fields[1].allocation, "2");
}

TEST(FarmFileTest, WhatIsNotAFarmFileIsRefusedWithItsLine) {
  test::TempDir dir;
  const std::string head = "ZEL Calculator farm file, version 1\r\n";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "not a farm file"},
      {"Wendell Harlow\r\n", "line 1: not a farm file"},
      {"ZEL Calculator farm file, version 2\r\n", "line 1: version 2"},
      {head + "litter tons = lots\r\n", "line 2: litter tons"},
      {head + "litter P2O5 per ton = 0\r\n", "line 2: litter P2O5"},
      {head + "litter month = 13\r\n", "line 2: litter month"},
      {head + "allocation = 2\r\n", "line 2: an allocation belongs"},
      {head + "field = a.zel\r\nallocation = 1e300\r\n", "line 3: the allocation"},
      {head + "field = a.zel\r\n", "the field a.zel has no allocation"},
      {head + "colour = red\r\n", "line 2: unknown key"},
      {head + "just words\r\n", "line 2: not \"key = value\""},
  };
  for (const auto& [text, why] : cases) {
    SCOPED_TRACE(text);
    const std::string path = dir.path() + "/f.zfarm";
    writeFileAtomic(path, text);
    std::string error;
    EXPECT_FALSE(readFarmFile(path, &error));
    EXPECT_NE(error.find(why), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(readFarmFile(dir.path() + "/none.zfarm", &error));
  EXPECT_NE(error.find("cannot be read"), std::string::npos);
}

}  // namespace
}  // namespace zel
