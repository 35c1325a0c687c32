#include <gtest/gtest.h>

#include "app/planfile.h"
#include "app/textfile.h"
#include "support/modeloutput.h"
#include "support/runcli.h"
#include "support/smallinstall.h"
#include "support/tempdir.h"

namespace zel::cli {
namespace {

// zel-cli run on an application folder of its own, with a stand-in model that
// copies prepared output into bin.
struct CliRunTest : ::testing::Test {
  test::TempAppDir app;

  void SetUp() override {
    Plan plan;
    plan.Owner = "Ann Owner";
    plan.Soil = "BaB  BATES";
    plan.Forage = "Cool";
    plan.months[0] = MonthRow{1, "1.5", "100", "50", "30", "20"};
    plan.SL = "200";
    plan.slope = "3";
    plan.STP = "120";
    plan.MINF = "1500";
    // The writers run before the model and need an installation.
    test::writeSmallInstall(app);
    ASSERT_TRUE(writeTextFile(app.file("plans/field.zel"), planFileLines(plan, "Ready")));
    app.write("soils/soilindex.txt", "BATES,B\r\n");
    // 0.875 kg/ha of P a month: Total P 9.366 lb/acre/year.
    app.write("staged/basins.sbs", test::sbsFile(test::simulatedYears(
                                       1, test::SbsRow{1, 25.4, 2.54, 1, 0.5, 0.25, 0.125, 4})));
    app.write("staged/output.std", test::outputStd("   6.0"));
    test::writeScript(app.file("model"), "cp ../staged/basins.sbs ../staged/output.std .");
    test::writeScript(app.file("silent-model"), "exit 0");
  }

  test::CliRun run(const std::string& extra, const std::string& model = "model") {
    return test::runCliCaptured("run " + app.file("plans/field.zel") + " --appdir " + app.path() +
                                " --model " + app.file(model) + " --no-integrity --no-checks " +
                                extra);
  }
};

TEST_F(CliRunTest, PrintsTheFiguresOfTheSummary) {
  struct Case {
    std::string allocation;
    std::string printed;
    std::string box;  // the verdict box, as a message line on stderr
  };
  const std::vector<Case> cases = {
      {"2",
       "Total P: 9.37 lb/acre/year\nAllocation: 2.00 lb/acre/year\n"
       "Verdict: allocation exceeded by 368.3%\n",
       "warning: WARNING: Total P for this scenario is  9.37 lb/acre, P Allocation Exceeded by "
       " 368.3%\n"},
      {"20",
       "Total P: 9.37 lb/acre/year\nAllocation: 20.00 lb/acre/year\n"
       "Verdict: within allocation (46.8% of allocation)\n",
       "note: SUCCESS: Total P for this scenario is  9.37 lb/acre, P Load at 46.8% of the "
       "allocated amount.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.allocation);
    auto r = run("--allocation " + c.allocation);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.printed);
    const std::string report = app.read("bin/output.txt");
    EXPECT_EQ(report.rfind("Created ", 0), 0U);
    // In bin the report ends with its verdict line, without a line end.
    EXPECT_NE(report.back(), '\n');
    EXPECT_EQ(r.err, c.box + "note: Do you wish to see more detailed output?\n");
  }
}

TEST_F(CliRunTest, DetailedReportElsewhere) {
  auto r = run("--detailed --allocation 0 --report " + app.file("plans/field.out"));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "Total P: 9.37 lb/acre/year\nAllocation: 0.00 lb/acre/year\n"
            "Verdict: allocation exceeded by 9365900.2%\n");
  // An allocation of 0 is almost always a forgotten one: stderr says how to give it.
  EXPECT_NE(r.err.find("note: the P allocation is 0"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("--allocation"), std::string::npos) << r.err;
  EXPECT_FALSE(app.exists("bin/output.txt"));
  const std::string report = app.read("plans/field.out");
  EXPECT_NE(report.find("Allowed P Allocation (lb/acre/year): 0.0001\r\n"), std::string::npos);
  EXPECT_EQ(report.substr(report.size() - 32), std::string(30, ' ') + "\r\n");
  EXPECT_EQ(app.read("monthly.txt").substr(0, 53),
            "Month,Precip,Runoff,Sediment,Solp,Sedp,Orgp,Biomass\r\n");
}

TEST_F(CliRunTest, AnIncompleteRunWritesNoReport) {
  auto r = run("", "silent-model");
  EXPECT_EQ(r.status, 4);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("note: SWAT run not compete, contact Veldran for assistance if the "
                       "problem persists.\n"),
            std::string::npos);
  EXPECT_FALSE(app.exists("bin/output.txt"));
}

TEST_F(CliRunTest, PlanAndUsageFailures) {
  auto missing = test::runCliCaptured("run " + app.file("plans/none.zel") + " --appdir " +
                                      app.path() + " --no-integrity --no-checks");
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(test::runCli("run --appdir " + app.path()), 64);
}

}  // namespace
}  // namespace zel::cli
