#include <gtest/gtest.h>

#include "app/pipeline.h"
#include "core/results/reportfixture.h"
#include "results/swatoutput.h"
#include "support/fakeprocesses.h"
#include "support/smallinstall.h"

namespace zel {
namespace {

// The run hands the model's output to the report chosen by Highout.
struct RunReportTest : test::ReportFixture {
  test::FakeProcesses processes;
  void SetUp() override {
    ReportFixture::SetUp();
    // The writers run before the model: an installation, and the plan's slope length.
    test::writeSmallInstall(app);
    app.write("soils/soilindex.txt", "MOKO,C\r\nBATES,B\r\n");
    session.plan.SL = "200";
    // The model's output waits beside bin; the stand-in model copies it in.
    app.write("staged/basins.sbs", app.read("bin/basins.sbs"));
    test::writeScript(app.file("bin/swat2000.exe"), "cp ../staged/basins.sbs .");
  }
};

TEST_F(RunReportTest, SummaryAfterTheModel) {
  RunResult r = runswat(session, host, processes);
  EXPECT_TRUE(r.modelStarted);
  EXPECT_TRUE(r.reportWritten);
  EXPECT_FALSE(r.incompleteRun);
  EXPECT_NEAR(r.figures.totalP, 9.366, 1e-9);
  EXPECT_EQ(r.figures.allocation, 2.0);
  EXPECT_TRUE(app.exists("bin/output.txt"));
  EXPECT_FALSE(app.exists("monthly.txt"));
  // The report follows "Run Complete": the verdict box, then the question.
  auto done = std::find(host.events.begin(), host.events.end(), "status:Run Complete");
  ASSERT_NE(done, host.events.end());
  ASSERT_EQ(host.events.end() - done, 3);
  EXPECT_EQ(host.messages.back().title, "More Output?");
}

TEST_F(RunReportTest, DetailedWhenHighoutIsTicked) {
  session.options.Highout = 1;
  RunResult r = runswat(session, host, processes, app.file("plans/field.out"));
  EXPECT_TRUE(r.reportWritten);
  EXPECT_TRUE(app.exists("plans/field.out"));
  EXPECT_FALSE(app.exists("bin/output.txt"));
  EXPECT_TRUE(app.exists("monthly.txt"));
  EXPECT_NEAR(r.figures.pct, 368.3, 1e-9);
}

TEST_F(RunReportTest, AModelThatWritesNothingIsAnIncompleteRun) {
  test::writeScript(app.file("bin/swat2000.exe"), "exit 0");
  app.write("bin/output.txt", "earlier");
  RunResult r = runswat(session, host, processes);
  EXPECT_TRUE(r.modelStarted);
  EXPECT_FALSE(r.reportWritten);
  EXPECT_TRUE(r.incompleteRun);
  EXPECT_EQ(app.read("bin/output.txt"), "earlier");
  EXPECT_EQ(host.messageTexts(), std::vector<std::string>{kIncompleteRunMessage});
}

}  // namespace
}  // namespace zel
