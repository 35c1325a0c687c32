#include "core/run/sweep.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "core/app/planfile.h"
#include "core/output/sweeptable.h"
#include "support/fakehost.h"
#include "support/littermodel.h"
#include "support/shippedcopy.h"
#include "support/smallinstall.h"
#include "support/tempdir.h"

namespace zel {
namespace {

TEST(SweepVariableTest, AMonthEntryWithoutAMonthSetsEveryMonthThatHasIt) {
  Plan p = test::soundPlan();  // litter in April only
  p.months[8].LP = "20";
  auto v = parseSweepVariable("LP=70", nullptr);
  ASSERT_TRUE(v);
  ASSERT_TRUE(applySweepValue(p, *v, "70", nullptr));
  EXPECT_EQ(p.months[3].LP, "70");
  EXPECT_EQ(p.months[8].LP, "70");
  EXPECT_EQ(p.months[4].LP, "");
  auto cp = parseSweepVariable("CP=5", nullptr);
  std::string error;
  EXPECT_FALSE(applySweepValue(p, *cp, "5", &error));
  EXPECT_EQ(error, "the plan has no month with CP; name one, as CP[4] for April");
}

TEST(LitterRateTest, OneMonthOrTheLitterMonthsScaledTogether) {
  Plan p = test::soundPlan();  // April: 40 N, 45 P2O5
  p.months[8].LN = "20";
  p.months[8].LP = "15";
  Plan june = withLitterRate(p, 6, 90, 0.5);
  EXPECT_EQ(june.months[5].LP, "90");
  EXPECT_EQ(june.months[5].LN, "45");
  EXPECT_EQ(june.months[3].LP, "45");
  // 60 of P2O5 in all become 120: each month doubles, N with it.
  Plan doubled = withLitterRate(p, 0, 120, 1);
  EXPECT_EQ(doubled.months[3].LP, "90");
  EXPECT_EQ(doubled.months[3].LN, "80");
  EXPECT_EQ(doubled.months[8].LP, "30");
  EXPECT_EQ(doubled.months[8].LN, "40");
  Plan none = withLitterRate(p, 0, 0, 1);
  EXPECT_EQ(none.months[3].LP, "0");
  EXPECT_EQ(none.months[8].LN, "0");
}

// The shipped model on a copy of the shipped installation.
struct MaxLitterTest : ::testing::Test {
  test::TempAppDir app;
  test::FakeHost host;
  Session session;

  void SetUp() override {
    test::copyShippedFiles(ZEL_TEST_APPDIR, app);
    session.appDir = app.path();
    session.options.integrityCheckOn = 0;
    std::string error;
    ASSERT_TRUE(
        loadBatchPlan(session, std::string(ZEL_TEST_APPDIR) + "/plans/north-pasture.zel", &error))
        << error;
  }
  static std::string allocationText(double lbPerAcre) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", lbPerAcre);
    return text;
  }
  PlanFigures runAt(int month, double rate, double ratio) {
    return runPlans(session, {withLitterRate(session.plan, month, rate, ratio)}, 1)[0];
  }
};

TEST_F(MaxLitterTest, TheRateFoundIsWithinAndOneMoreIsNot) {
  // Allocations above what the field loses with no litter at all, so that
  // some litter fits whatever the plan's own figures are.
  const std::vector<std::pair<double, int>> cases = {{1.2, 0}, {1.6, 4}, {1.6, 9}};
  for (const auto& [factor, month] : cases) {
    {
      const double without = runAt(month, 0, 1).totalP;
      ASSERT_GT(without, 0);
      const std::string allocation = allocationText(without * factor);
      SCOPED_TRACE(allocation + " month " + std::to_string(month));
      session.plan.ALLP = allocation;
      const MaxLitter one = maxLitter(session, month, 1);
      const MaxLitter two = maxLitter(session, month, 2);
      ASSERT_TRUE(one.problem.empty()) << one.problem;
      ASSERT_FALSE(one.noneWithin);
      ASSERT_FALSE(one.atUpperEnd);
      EXPECT_EQ(two.rate, one.rate);
      EXPECT_EQ(two.limit, one.limit);
      const PlanFigures at = runAt(month, one.rate, one.nitrogenRatio);
      EXPECT_TRUE(at.withinAllocation);
      EXPECT_DOUBLE_EQ(at.totalP, one.totalPAtRate);
      if (one.limit == LitterLimit::Nitrogen) {
        EXPECT_NE(
            planCheckProblem(withLitterRate(session.plan, month, one.rate + 1, one.nitrogenRatio)),
            "");
      } else {
        ASSERT_EQ(one.limit, LitterLimit::Phosphorus);
        const PlanFigures above = runAt(month, one.rate + 1, one.nitrogenRatio);
        EXPECT_FALSE(above.withinAllocation);
        EXPECT_DOUBLE_EQ(above.totalP, one.totalPAbove);
      }
    }
  }
}

TEST_F(MaxLitterTest, TheEndsOfTheSearchAreSaid) {
  session.plan.ALLP = "0.01";
  const MaxLitter none = maxLitter(session, 0, 2);
  EXPECT_TRUE(none.noneWithin);
  EXPECT_GT(none.totalPWithout, 0.01);
  EXPECT_EQ(none.runs, 2);

  // So much allows any phosphorus: the plan's nitrogen check holds the rate.
  session.plan.ALLP = "1000";
  const MaxLitter nitrogen = maxLitter(session, 0, 2);
  EXPECT_EQ(nitrogen.limit, LitterLimit::Nitrogen);
  EXPECT_FALSE(nitrogen.atUpperEnd);
  EXPECT_EQ(
      planCheckProblem(withLitterRate(session.plan, 0, nitrogen.rate, nitrogen.nitrogenRatio)), "");
  EXPECT_NE(
      planCheckProblem(withLitterRate(session.plan, 0, nitrogen.rate + 1, nitrogen.nitrogenRatio)),
      "");
  // Without the checks the search's upper end is reached.
  session.options.inputChecksOn = 0;
  const MaxLitter all = maxLitter(session, 0, 2);
  EXPECT_TRUE(all.atUpperEnd);
  EXPECT_EQ(all.rate, kMaxLitterUpperEnd);
  session.options.inputChecksOn = 1;

  for (MonthRow& row : session.plan.months) row.LN = row.LP = "";
  const MaxLitter noLitter = maxLitter(session, 0, 2);
  EXPECT_EQ(noLitter.problem, "The plan applies no litter; name the month for it.");
  EXPECT_EQ(noLitter.runs, 0);
  session.plan.ALLP = allocationText(runAt(4, 0, 1).totalP * 1.6);
  const MaxLitter assumed = maxLitter(session, 4, 2);
  EXPECT_TRUE(assumed.ratioAssumed);
  EXPECT_EQ(assumed.nitrogenRatio, 1);
  EXPECT_GT(assumed.rate, 0);
}

TEST_F(MaxLitterTest, ASweepGivesEachCombinationInOrder) {
  auto lp = parseSweepVariable("LP[4]=0,100", nullptr);
  auto stp = parseSweepVariable("STP=50,150", nullptr);
  std::string error;
  auto rows = sweepPlan(session, {*lp, *stp}, 2, &error);
  ASSERT_TRUE(rows) << error;
  ASSERT_EQ(rows->size(), 4U);
  const std::vector<std::vector<std::string>> order = {
      {"0", "50"}, {"0", "150"}, {"100", "50"}, {"100", "150"}};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ((*rows)[i].values, order[i]);
    ASSERT_TRUE((*rows)[i].figures.reported) << (*rows)[i].figures.problem;
    Plan p = session.plan;
    p.months[3].LP = order[i][0];
    p.STP = order[i][1];
    const PlanFigures alone = runPlans(session, {p}, 1)[0];
    EXPECT_DOUBLE_EQ((*rows)[i].figures.totalP, alone.totalP);
    EXPECT_DOUBLE_EQ((*rows)[i].figures.runoff, alone.runoff);
    EXPECT_DOUBLE_EQ((*rows)[i].figures.sediment, alone.sediment);
  }
  // More litter, more phosphorus; more soil test P, more phosphorus.
  EXPECT_LT((*rows)[0].figures.totalP, (*rows)[1].figures.totalP);
  EXPECT_LT((*rows)[0].figures.totalP, (*rows)[2].figures.totalP);
  // A plan that fails its checks gives its problem, not figures.
  Plan noOwner = session.plan;
  noOwner.Owner = "";
  const PlanFigures failed = runPlans(session, {noOwner}, 1)[0];
  EXPECT_FALSE(failed.reported);
  EXPECT_EQ(failed.problem, "Owner Name Required");
}

// The stand-in model whose Total P the test draws, on the plan that passes
// every check (Warm, yield goal 3: 150 lb N a year; April's litter 40 N to 45 P2O5).
struct LitterSearchTest : ::testing::Test {
  test::TempAppDir app;
  test::FakeHost host;
  Session session;
  std::function<double(double)> loss;
  test::LitterModel model{[this](int, double rate) { return loss(rate); }};

  void SetUp() override {
    test::writeSmallInstall(app);
    session.appDir = app.path();
    session.options.integrityCheckOn = 0;
    session.plan = test::soundPlan();
  }
  MaxLitter search(int month, int jobs) { return maxLitter(session, month, jobs, &model); }
};

TEST_F(LitterSearchTest, ABendingResponseGivesTheSameSafeRateForAnyNumberOfJobs) {
  // Up to 0.9 at 100, down to 0.78 at 130, then up 0.01 a lb: above 0.955 from 148.
  loss = [](double r) {
    if (r <= 100) return 0.5 + 0.004 * r;
    if (r <= 130) return 0.9 - 0.004 * (r - 100);
    return 0.78 + 0.01 * (r - 130);
  };
  session.plan.ALLP = "0.955";
  for (int month : {0, 4}) {
    for (int jobs : {1, 2, 3, 5}) {
      SCOPED_TRACE(std::to_string(month) + " " + std::to_string(jobs));
      const MaxLitter m = search(month, jobs);
      ASSERT_EQ(m.problem, "");
      EXPECT_EQ(m.rate, 147);
      EXPECT_EQ(m.limit, LitterLimit::Phosphorus);
      EXPECT_TRUE(m.notMonotone);
      EXPECT_NE(describeMaxLitter(m, month).find("does not rise steadily"), std::string::npos);
    }
  }
}

TEST_F(LitterSearchTest, AResponseThatExceedsAndComesBackAnswersBelowTheFirstExcess) {
  // Above 1.0 from 260 to 700, within again beyond: the answer stays below 260.
  loss = [](double r) { return r < 260 ? 0.5 + r / 520 : r <= 700 ? 1.2 : 0.7; };
  session.plan.ALLP = "1";
  // Nitrogen in a ratio that leaves the plan's limit far away.
  for (MonthRow& row : session.plan.months) row.LN = "";
  for (int jobs : {1, 4}) {
    const MaxLitter m = search(4, jobs);
    ASSERT_EQ(m.problem, "");
    EXPECT_EQ(m.rate, 259);
    EXPECT_FALSE(m.atUpperEnd);
  }
}

TEST_F(LitterSearchTest, NitrogenNotPhosphorusLimitsWhenTheChecksRefuseMoreN) {
  loss = [](double r) { return 0.5 + r / 1000; };
  session.plan.ALLP = "100";
  // April's ratio, 40 to 45: 168 lb P2O5 bring 149.33 lb N, 169 bring 150.22.
  const MaxLitter m = search(0, 2);
  ASSERT_EQ(m.problem, "");
  EXPECT_EQ(m.rate, 168);
  EXPECT_EQ(m.limit, LitterLimit::Nitrogen);
  EXPECT_FALSE(m.atUpperEnd);
  EXPECT_FALSE(m.notMonotone);
  EXPECT_EQ(planCheckProblem(withLitterRate(session.plan, 0, 168, m.nitrogenRatio)), "");
  EXPECT_NE(planCheckProblem(withLitterRate(session.plan, 0, 169, m.nitrogenRatio)), "");
  const std::string text = describeMaxLitter(m, 0);
  EXPECT_NE(text.find("Largest litter rate: 168 lb/acre P2O5 with 149 lb/acre N"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Nitrogen, not phosphorus, limits the rate"), std::string::npos) << text;
  // With the checks off only phosphorus and the search's end bound it.
  session.options.inputChecksOn = 0;
  const MaxLitter unchecked = search(0, 2);
  EXPECT_EQ(unchecked.limit, LitterLimit::UpperEnd);
  EXPECT_EQ(unchecked.rate, kMaxLitterUpperEnd);
}

TEST_F(LitterSearchTest, TheCurveHoldsEveryRateRunUpToTheFirstExcess) {
  loss = [](double r) { return 0.5 + r / 200; };
  session.plan.ALLP = "1.001";
  const MaxLitter m = search(4, 2);
  EXPECT_EQ(m.rate, 100);
  ASSERT_FALSE(m.curve.empty());
  EXPECT_EQ(m.curve.front().rate, 0);
  for (std::size_t i = 1; i < m.curve.size(); ++i) EXPECT_LT(m.curve[i - 1].rate, m.curve[i].rate);
  for (int r = 0; r <= 100; r += kMaxLitterGridStep)
    EXPECT_TRUE(std::any_of(m.curve.begin(), m.curve.end(),
                            [r](const LitterRun& p) { return p.rate == r; }));
  EXPECT_TRUE(m.atRate.hasTable);
  EXPECT_EQ(m.atRate.years.size(), 16U);
}

}  // namespace
}  // namespace zel
