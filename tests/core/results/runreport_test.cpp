#include <gtest/gtest.h>

#include <chrono>

#include "core/results/reportfixture.h"
#include "core/results/swatoutput.h"
#include "core/run/pipeline.h"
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
    app.write("staged/output.std", app.read("bin/output.std"));
    test::writeScript(app.file("bin/swat2000.exe"),
                      "cp ../staged/basins.sbs ../staged/output.std .");
  }
};

TEST_F(RunReportTest, SummaryAfterTheModel) {
  RunResult r = runswat(session, host, processes, {}, clock);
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
  session.options.highDetailOutput = 1;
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
  RunResult r = runswat(session, host, processes, {}, clock);
  EXPECT_TRUE(r.modelStarted);
  EXPECT_FALSE(r.reportWritten);
  EXPECT_TRUE(r.incompleteRun);
  // The earlier plan's report and verdict are gone with the run that failed.
  EXPECT_FALSE(app.exists("bin/output.txt"));
  EXPECT_EQ(host.messageTexts(), std::vector<std::string>{kIncompleteRunMessage});
}

// Substitute models that do not succeed: whatever output they leave, sound
// or not, is no result. The planner learns how the model ended and what it said.
TEST_F(RunReportTest, AModelThatDoesNotSucceedIsAnIncompleteRun) {
  struct Case {
    const char* what;
    std::string script;
    std::string told;  // in the message, after the incomplete-run message
  };
  const std::string whole = "cp ../staged/basins.sbs ../staged/output.std .; ";
  const std::vector<Case> cases = {
      {"crash after its output", whole + "echo 'segfault in nutrients' >&2; kill -SEGV $$",
       "The model ended by signal 11 (Segmentation fault).\nIts error output ends:\nsegfault in "
       "nutrients"},
      {"crash half-way", "head -c 3000 ../staged/basins.sbs > basins.sbs; kill -SEGV $$",
       "The model ended by signal 11 (Segmentation fault)."},
      {"status 1 after its output", whole + "echo 'swat2000: PCP.PCP: cannot be read' >&2; exit 1",
       "The model ended with exit status 1.\nIts error output ends:\nswat2000: PCP.PCP: cannot be "
       "read"},
      {"killed", whole + "kill -KILL $$", "The model ended by signal 9 (Killed)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::writeScript(app.file("bin/swat2000.exe"), c.script);
    app.write("bin/output.txt", "earlier");
    test::FakeHost h;
    RunResult r = runswat(session, h, processes);
    EXPECT_TRUE(r.modelStarted);
    EXPECT_TRUE(r.incompleteRun);
    EXPECT_FALSE(r.reportWritten);
    EXPECT_FALSE(app.exists("bin/output.txt"));
    EXPECT_EQ(h.messageTexts(),
              std::vector<std::string>{std::string(kIncompleteRunMessage) + "\n\n" + c.told});
    EXPECT_EQ(h.statuses.back(), "Run Complete");
  }
}

TEST_F(RunReportTest, BothOutputsOfTheLastRunAreGoneBeforeTheModelStarts) {
  test::writeScript(app.file("bin/swat2000.exe"),
                    "for f in basins.sbs output.std; do test -e $f && echo $f >> seen.txt; done; "
                    "cp ../staged/basins.sbs .");
  RunResult r = runswat(session, host, processes, {}, clock);
  EXPECT_FALSE(app.exists("bin/seen.txt")) << app.read("bin/seen.txt");
  // The report has no hay harvest from an earlier run's output.std.
  EXPECT_TRUE(r.reportWritten);
  EXPECT_FALSE(app.exists("bin/output.std"));
}

TEST_F(RunReportTest, TheTimeLimitAndCancelEndTheModel) {
  test::writeScript(app.file("bin/swat2000.exe"), "sleep 30; cp ../staged/basins.sbs .");
  for (int way = 0; way < 2; ++way) {
    SCOPED_TRACE(way == 0 ? "time limit" : "cancel");
    test::FakeHost h;
    Session s = session;
    if (way == 0) s.modelTimeLimit = 1;
    if (way == 1) h.cancel->cancel();
    const auto t0 = std::chrono::steady_clock::now();
    RunResult r = runswat(s, h, processes);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(10));
    EXPECT_TRUE(r.incompleteRun);
    EXPECT_FALSE(r.reportWritten);
    EXPECT_EQ(r.model.timedOut, way == 0);
    EXPECT_EQ(r.model.cancelled, way == 1);
    EXPECT_EQ(h.cancellableWaits, std::vector<std::string>{"Wait one Moment, SWAT Running"});
    ASSERT_EQ(h.messages.size(), 1U);
    EXPECT_EQ(h.messages[0].text.rfind(kIncompleteRunMessage, 0), 0U);
  }
  EXPECT_FALSE(app.exists("bin/basins.sbs"));
}

}  // namespace
}  // namespace zel
