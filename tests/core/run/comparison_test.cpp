#include "core/run/comparison.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/app/planfile.h"
#include "core/base/textfile.h"
#include "support/fakehost.h"
#include "support/modeloutput.h"
#include "support/smallinstall.h"
#include "support/tempdir.h"

namespace zel {
namespace {

// Runs with a stand-in model that writes a year of output where it is started.
struct ComparisonRun : ::testing::Test {
  test::TempAppDir app;
  test::FakeHost host;
  Session session;

  void SetUp() override {
    test::writeSmallInstall(app);
    app.write("soils/soilindex.txt", "MOKO,C\r\nBATES,B\r\nNIXA,B\r\n");
    app.write("staged/basins.sbs",
              test::sbsFile(test::simulatedYears(
                  test::kFewestYears, test::SbsRow{1, 25.4, 2.54, 1, 0.5, 0.25, 0.125, 4})));
    test::writeScript(app.file("bin/swat2000.exe"), "cp " + app.file("staged/basins.sbs") + " .");
    session.appDir = app.path();
    session.options.integrityCheckOn = 0;
    session.plan = test::soundPlan();
    session.plan.ALLP = "2";
  }
};

TEST_F(ComparisonRun, EachPlanInItsOwnFolderAndBinUntouched) {
  const auto binBefore = std::distance(std::filesystem::directory_iterator(app.file("bin")),
                                       std::filesystem::directory_iterator());
  Plan bad = session.plan;
  bad.months[2].LP = "lots";
  std::vector<ComparedPlan> plans(3);
  plans[0].name = "current";
  plans[0].plan = session.plan;
  plans[1].name = "bad";
  plans[1].plan = bad;
  plans[2] = comparedPlanFromFile(app.file("plans/none.zel"), "2");
  test::TempDir work;
  runComparison(session, host, plans, work.path());

  EXPECT_TRUE(plans[0].ok()) << plans[0].problem;
  EXPECT_NEAR(plans[0].figures.totalP, 9.366, 1e-9);
  EXPECT_EQ(plans[0].figures.allocation, 2.0);
  EXPECT_EQ(plans[1].problem, "Fertilizer rates must be numeric");
  EXPECT_EQ(plans[1].stop, ComparedPlan::Stop::Plan);
  EXPECT_FALSE(plans[2].ok());
  EXPECT_EQ(plans[2].stop, ComparedPlan::Stop::Plan);
  // The run wrote in a job folder of its own under work, which went with it;
  // bin holds what it held.
  EXPECT_TRUE(std::filesystem::is_empty(work.path()));
  EXPECT_FALSE(app.exists("bin/basins.sbs"));
  EXPECT_FALSE(app.exists("bin/output.txt"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(app.file("bin")),
                          std::filesystem::directory_iterator()),
            binBefore);
  // No verdict box and no question: a comparison's reports are nobody's run.
  EXPECT_TRUE(host.messages.empty()) << host.messages.front().text;
}

TEST_F(ComparisonRun, TheIntegrityCheckRunsOnceAndLeavesTheStatusBox) {
  session.options.integrityCheckOn =
      1;  // the small installation has no checksum list: the check fails
  host.setStatus("Load Complete Version 2.0 ---");
  std::vector<ComparedPlan> plans(2);
  for (auto& p : plans) p.plan = session.plan;
  test::TempDir work;
  runComparison(session, host, plans, work.path());
  for (const auto& p : plans) {
    EXPECT_FALSE(p.ok());
    EXPECT_EQ(p.stop, ComparedPlan::Stop::Integrity);
  }
  EXPECT_EQ(host.status(), "Load Complete Version 2.0 ---");
  EXPECT_TRUE(std::filesystem::is_empty(work.path()));
}

TEST_F(ComparisonRun, FourPlansSideBySideKeepTheirOrder) {
  // Each plan its own allocation: the figures show whose run they are.
  std::vector<ComparedPlan> plans(4);
  for (std::size_t i = 0; i < 4; ++i) {
    plans[i].plan = session.plan;
    plans[i].plan.ALLP = std::to_string(i + 1);
  }
  plans[2].plan.months[0].CN = "x";
  runComparison(session, host, plans);
  for (std::size_t i : {0U, 1U, 3U}) {
    ASSERT_TRUE(plans[i].ok()) << plans[i].problem;
    EXPECT_EQ(plans[i].figures.allocation, static_cast<double>(i + 1));
    EXPECT_NEAR(plans[i].figures.totalP, 9.366, 1e-9);
  }
  EXPECT_EQ(plans[2].problem, "Fertilizer rates must be numeric");
}

TEST_F(ComparisonRun, AModelWithoutOutputIsAModelStop) {
  test::writeScript(app.file("bin/swat2000.exe"), "exit 0");
  std::vector<ComparedPlan> plans(1);
  plans[0].name = "current";
  plans[0].plan = session.plan;
  test::TempDir work;
  runComparison(session, host, plans, work.path());
  EXPECT_FALSE(plans[0].ok());
  EXPECT_EQ(plans[0].stop, ComparedPlan::Stop::Model);
}

}  // namespace
}  // namespace zel
