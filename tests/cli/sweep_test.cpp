#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "core/app/planfile.h"
#include "core/base/numeric.h"
#include "core/base/textfile.h"
#include "support/runcli.h"
#include "support/shippedcopy.h"
#include "support/tempdir.h"

namespace zel::cli {
namespace {

// zel-cli sweep and max-litter with the shipped model on a copy of the shipped installation.
struct CliSweepTest : ::testing::Test {
  test::TempAppDir app;
  std::string plan;

  void SetUp() override {
    test::copyShippedFiles(ZEL_TEST_APPDIR, app);
    plan = std::string(ZEL_TEST_APPDIR) + "/plans/north-pasture.zel";
  }
  test::CliResult cli(const std::string& command, const std::string& options) {
    return test::runCliCaptured(command + " '" + plan + "' --appdir '" + app.path() + "' " +
                                options);
  }
  // Total P of zel-cli run on the plan with April's litter P2O5 and STP set.
  std::string runTotalP(const std::string& lp, const std::string& stp, const std::string& ln = {}) {
    Session s;
    std::string error;
    EXPECT_TRUE(loadBatchPlan(s, plan, &error));
    s.plan.months[3].LP = lp;
    if (!ln.empty()) s.plan.months[3].LN = ln;
    s.plan.STP = stp;
    EXPECT_TRUE(writeTextFile(app.file("plans/changed.zel"), planFileLines(s.plan, "Ready")));
    auto r = test::runCliCaptured("run '" + app.file("plans/changed.zel") + "' --appdir '" +
                                  app.path() + "' --allocation 2 --no-checks");
    std::smatch m;
    std::regex_search(r.out, m, std::regex("Total P: (\\S+)"));
    return m[1];
  }
};

TEST_F(CliSweepTest, ATableOfEveryCombinationWithTheFiguresOfASingleRun) {
  auto r = cli("sweep", "--vary 'LP[4]=0,100' --vary STP=50,150 --allocation 2");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = r.out.find('\n', start)) != std::string::npos;
       start = end + 1)
    lines.push_back(r.out.substr(start, end - start));
  ASSERT_EQ(lines.size(), 5U) << r.out;
  EXPECT_EQ(lines[0],
            "LP[4]  STP  Total P (lb/acre/year)  Runoff (in/year)  Sediment (t/acre/year)");
  const std::vector<std::pair<std::string, std::string>> order = {
      {"0", "50"}, {"0", "150"}, {"100", "50"}, {"100", "150"}};
  for (std::size_t i = 0; i < order.size(); ++i) {
    SCOPED_TRACE(lines[i + 1]);
    std::smatch m;
    ASSERT_TRUE(
        std::regex_match(lines[i + 1], m, std::regex(" *(\\S+) +(\\S+) +(\\S+) +\\S+ +\\S+")));
    EXPECT_EQ(m[1], order[i].first);
    EXPECT_EQ(m[2], order[i].second);
    EXPECT_EQ(m[3], runTotalP(order[i].first, order[i].second));
  }
  auto csv = cli("sweep", "--vary 'LP[4]=0,100' --vary STP=50,150 --csv");
  EXPECT_EQ(csv.status, 0);
  EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')),
            "LP[4],STP,Total P (lb/acre/year),Runoff (in/year),Sediment (t/acre/year)");
  EXPECT_NE(csv.out.find("\n100,150," + runTotalP("100", "150") + ","), std::string::npos);
}

TEST_F(CliSweepTest, MaxLitterAnswersAndSaysWhenNoRateFits) {
  // With an allocation the phosphorus allows, the plan's nitrogen check holds the rate.
  auto r = cli("max-litter", "--allocation 2 --month 4");
  ASSERT_EQ(r.status, 0) << r.err;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(
      r.out, m,
      std::regex("^Largest litter rate: ([0-9]+) lb/acre P2O5 with [0-9]+ lb/acre N "
                 "in April\nTotal P: (\\S+) lb/acre/year at that rate \\(allocation 2.00 "
                 "lb/acre/year\\)\nNitrogen, not phosphorus, limits the rate: with more litter "
                 "the year's N exceeds the plan's limit of ([0-9]+) lb/acre.\nModel runs: "
                 "[0-9]+\n$")))
      << r.out;
  Session own;
  std::string error;
  ASSERT_TRUE(loadBatchPlan(own, plan, &error));
  // N goes with the litter in April's own ratio; one lb/acre more breaks the limit.
  const MonthRow& april = own.plan.months[3];
  const double ratio = toNumber(april.LN) / toNumber(april.LP);
  const double n = std::stoi(m[1]) * ratio;
  EXPECT_EQ(m[2], runTotalP(m[1], own.plan.STP, plainNumber(std::round(n * 100) / 100)));
  double otherN = 0;
  for (std::size_t i = 0; i < 12; ++i)
    if (i != 3) otherN += toNumber(own.plan.months[i].LN) + toNumber(own.plan.months[i].CN);
  otherN += toNumber(april.CN);
  EXPECT_LE(otherN + n, std::stod(m[3]));
  EXPECT_GT(otherN + (std::stoi(m[1]) + 1) * ratio, std::stod(m[3]));

  // An allocation that phosphorus reaches first: one lb/acre more exceeds it.
  auto p = cli("max-litter", "--allocation 0.8 --month 4");
  ASSERT_EQ(p.status, 0) << p.err;
  ASSERT_TRUE(std::regex_search(
      p.out, m,
      std::regex("^Largest litter rate: ([0-9]+) lb/acre P2O5 with [0-9]+ lb/acre N "
                 "in April\nTotal P: (\\S+) lb/acre/year at that rate, (\\S+) at "
                 "([0-9]+) \\(allocation 0.80 lb/acre/year\\)\nModel runs: [0-9]+\n$")))
      << p.out;
  EXPECT_EQ(std::stoi(m[4]), std::stoi(m[1]) + 1);
  EXPECT_LE(std::stod(m[2]), 0.8);
  EXPECT_GE(std::stod(m[3]), 0.8);  // above it, as the report rounds it

  auto none = cli("max-litter", "--allocation 0.01");
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.out.rfind("No litter rate keeps the plan within its allocation: without litter "
                           "Total P is ",
                           0),
            0U)
      << none.out;
}

TEST_F(CliSweepTest, WrongUseIsAUsageError) {
  for (const std::string& c : {std::string("sweep"), std::string("sweep --vary Owner=1"),
                               std::string("sweep --vary 'LP[13]=1'"), std::string("max-litter"),
                               std::string("max-litter --allocation 2 --month 13"),
                               std::string("sweep --vary STP=1 --jobs 0")}) {
    SCOPED_TRACE(c);
    const std::string command = c.substr(0, c.find(' '));
    auto r = cli(command, c.size() > command.size() ? c.substr(command.size()) : "");
    EXPECT_EQ(r.status, 64) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

}  // namespace
}  // namespace zel::cli
