#include "core/run/pipeline.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/textfile.h"
#include "core/results/swatoutput.h"
#include "core/run/binlock.h"
#include "support/appfolder.h"
#include "support/expectedchk.h"
#include "support/fakehost.h"
#include "support/fakeprocesses.h"
#include "support/modeloutput.h"
#include "support/shippedcopy.h"
#include "support/smallinstall.h"
#include "support/tempdir.h"

namespace zel {
namespace {

struct PipelineTest : test::AppFolderTest {
  void SetUp() override {
    session.options.integrityCheckOn = false;
    session.options.inputChecksOn = false;
    // The writers run before the model and need an installation and a plan.
    test::writeSmallInstall(app);
    session.plan = test::writablePlan();
  }
};

TEST_F(PipelineTest, RunsTheModelInBinAfterDeletingItsOldOutput) {
  app.write("bin/basins.sbs", "old");
  test::writeScript(app.file("bin/swat2000.exe"),
                    "pwd > where.txt; test -e basins.sbs && echo stale > stale.txt; exit 0");
  RunResult r = runswat(session, host, processes, {}, clock);
  EXPECT_TRUE(r.modelStarted);
  EXPECT_FALSE(app.exists("bin/basins.sbs"));
  EXPECT_FALSE(app.exists("bin/stale.txt"));
  EXPECT_EQ(app.read("bin/where.txt"), app.file("bin") + "\n");
  ASSERT_GE(host.statuses.size(), 2U);
  EXPECT_EQ(host.statuses[host.statuses.size() - 2], "Wait one Moment, SWAT Running");
  EXPECT_EQ(host.statuses.back(), "Run Complete");
  // Nothing is told before the report, which meets the missing model output.
  EXPECT_EQ(host.events[host.events.size() - host.messages.size() - 1], "status:Run Complete");
}

TEST_F(PipelineTest, AModelThatCannotStartIsToldThenRunCompleteFollows) {
  RunResult r = runswat(session, host, processes, {}, clock);
  EXPECT_FALSE(r.modelStarted);
  const std::string path = app.file("bin/swat2000.exe");
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages[0].text, "ERROR : Unable to start " + path);
  EXPECT_EQ(host.messages[0].icon, Icon::None);
  EXPECT_EQ(host.messages[0].title, "");
  // Then "Run Complete", and the report meets the missing model output.
  auto done = std::find(host.events.begin(), host.events.end(), "status:Run Complete");
  ASSERT_NE(done, host.events.end());
  EXPECT_EQ(*(done - 1), "msg:ERROR : Unable to start " + path);
  EXPECT_FALSE(r.reportWritten);
  // An incomplete run, told with the reason the start failed; no report is tried.
  EXPECT_TRUE(r.incompleteRun);
  ASSERT_EQ(host.messages.size(), 2U);
  EXPECT_EQ(host.messages[1].text, std::string(kIncompleteRunMessage) +
                                       "\n\nThe model could not be started: No such file or "
                                       "directory.");
}

TEST_F(PipelineTest, ModelOverrideIsStartedInBin) {
  test::writeScript(app.file("fake-model"), "pwd > where.txt");
  session.modelOverride = app.file("fake-model");
  runswat(session, host, processes, {}, clock);
  EXPECT_EQ(processes.programs(), std::vector<std::string>{app.file("fake-model")});
  EXPECT_EQ(app.read("bin/where.txt"), app.file("bin") + "\n");
}

TEST_F(PipelineTest, ASecondRunWaitsForTheFirstAndCanBeCancelled) {
  BinLock other;
  ASSERT_TRUE(other.tryAcquire(session.bin()));
  host.waitPolls = 3;
  RunResult r = runswat(session, host, processes, {}, clock);
  EXPECT_TRUE(r.cancelled);
  EXPECT_FALSE(r.modelStarted);
  EXPECT_TRUE(processes.requests.empty());
  EXPECT_NE(
      std::find(host.statuses.begin(), host.statuses.end(), "Waiting for another run to finish"),
      host.statuses.end());
}

TEST_F(PipelineTest, TheWaitEndsWhenTheOtherRunFinishes) {
  auto other = std::make_shared<BinLock>();
  ASSERT_TRUE(other->tryAcquire(session.bin()));
  int polls = 0;
  processes.onRun = [](const ProcessRequest&) { return test::FakeProcesses::succeeded(); };
  // The other run finishes while this one waits.
  struct ReleasingHost : test::FakeHost {
    std::shared_ptr<BinLock> held;
    int* polls = nullptr;
    bool waitUntil(const std::function<bool()>& ready, const std::string& text) override {
      setStatus(text);
      for (int i = 0; i < 10; ++i) {
        ++*polls;
        if (i == 2) held->release();
        if (ready()) return true;
      }
      return false;
    }
  } waiting;
  waiting.held = other;
  waiting.polls = &polls;
  RunResult r = runswat(session, waiting, processes, {}, clock);
  EXPECT_FALSE(r.cancelled);
  EXPECT_TRUE(r.modelStarted);
  EXPECT_EQ(polls, 3);
}

// bin stays locked while the model runs, and the lock is not the model's to
// keep: it does not inherit it.
TEST_F(PipelineTest, BinIsLockedWhileTheModelRuns) {
  test::writeScript(app.file("bin/swat2000.exe"),
                    "flock -n . true && echo free > free.txt; "
                    "ls -l /proc/$$/fd | grep -c ' -> " +
                        app.file("bin") + "$' > held.txt; exit 0");
  runswat(session, host, processes, {}, clock);
  EXPECT_FALSE(app.exists("bin/free.txt"));
  EXPECT_EQ(app.read("bin/held.txt"), "0\n");
  BinLock after;
  EXPECT_TRUE(after.tryAcquire(session.bin()));
}

TEST(BinLockTest, ReleasedWhenTheHolderGoes) {
  test::TempAppDir app;
  {
    BinLock a;
    ASSERT_TRUE(a.tryAcquire(app.file("bin")));
    BinLock b;
    EXPECT_FALSE(b.tryAcquire(app.file("bin")));
  }
  BinLock c;
  EXPECT_TRUE(c.tryAcquire(app.file("bin")));
  BinLock missing;
  EXPECT_FALSE(missing.tryAcquire(app.file("nope")));
}

}  // namespace
}  // namespace zel

namespace zel {
namespace {

// The whole run with both guards on, on a copy of the shipped installation.
TEST(PipelineOrder, EveryStepTellsItsStatusInOrder) {
  test::TempAppDir app;
  test::copyShippedFiles(ZEL_TEST_APPDIR, app);
  Session session;
  session.appDir = app.path();
  session.expectedListChecksum = test::stagedListChecksum();
  session.plan = test::writablePlan();
  session.plan.Owner = "Ann";
  session.plan.planmaker = "Pat";
  session.plan.mydate = "04/01/2026";
  session.plan.Area = "40";
  session.plan.MINF = "500";
  session.plan.YG = "3";
  session.modelOverride = app.file("model");
  test::writeScript(app.file("model"), "exit 0");
  test::FakeHost host;
  test::FakeProcesses processes;
  RunResult r = runswat(session, host, processes);
  EXPECT_EQ(r.integrity, 0);
  EXPECT_EQ(r.checks, 0);
  EXPECT_TRUE(r.modelStarted);
  const std::vector<std::string> expected = {"Checking File Intregrity",
                                             "File Integrity Confirmed",
                                             "Checking Entries",
                                             "All entries ok",
                                             "Selecting dataset",
                                             "Writing Soil",
                                             "Writing Topography",
                                             "Writing Soil Chemistry",
                                             "Writing Management",
                                             "Wait one Moment, SWAT Running",
                                             "Run Complete"};
  EXPECT_EQ(host.statuses, expected);
  // The model wrote nothing: the report tells of an incomplete run and writes nothing.
  EXPECT_TRUE(r.incompleteRun);
  EXPECT_FALSE(r.reportWritten);
}

TEST(PipelineOrder, AFailedIntegrityCheckIsStillFollowedByTheChecksThenNothing) {
  test::TempAppDir app;
  test::writeSmallInstall(app);  // no CHK: one integrity failure
  Session session;
  session.appDir = app.path();
  session.plan = test::writablePlan();  // no owner: the checks fail too
  test::FakeHost host;
  test::FakeProcesses processes;
  RunResult r = runswat(session, host, processes);
  EXPECT_EQ(r.integrity, 1);
  EXPECT_EQ(r.checks, 1);
  EXPECT_TRUE(processes.requests.empty());
  EXPECT_FALSE(app.exists("bin/000010001.mgt"));
  EXPECT_EQ(host.statuses.back(), "One or more problems found, revise inputs");
  ASSERT_EQ(host.messages.size(), 2U);
  EXPECT_EQ(host.messages[1].text, "Owner Name Required");
}

// Substitute models that end with status 0 after writing too little: each
// run is incomplete and leaves neither its own nor an earlier report or
// table behind, in bin or at a report path of its own.
TEST_F(PipelineTest, ModelOutputCutShortLeavesNoReportNorAnEarlierOne) {
  session.options.SIMTYPE = "Radidavo 75-90";
  session.options.highDetailOutput = true;
  // Sixteen years as the model writes them, 131 KB, and its run summary.
  app.write("staged/basins.sbs", test::sbsFile(test::simulatedYears(
                                     16, test::SbsRow{1, 25.4, 2.54, 1, 0.5, 0.25, 0.125, 4})));
  app.write("staged/output.std", test::outputStd("   6.0"));
  const std::string staged = app.file("staged");
  auto model = [&](const std::string& name, const std::string& script) {
    test::writeScript(app.file(name), script);
    return app.file(name);
  };
  const std::string whole = model("whole", "cp '" + staged + "'/* .");
  struct Case {
    const char* name;
    std::string script;
    std::string cause;  // what the message names, after the incomplete-run text
  };
  const std::vector<Case> cases = {
      {"the first 80 lines",
       "head -n 80 '" + staged + "/basins.sbs' > basins.sbs; cp '" + staged + "/output.std' .",
       "basins.sbs stops in the middle of a year"},
      {"cut at 60 KB",
       "head -c 61440 '" + staged + "/basins.sbs' > basins.sbs; cp '" + staged + "/output.std' .",
       "basins.sbs"},
      {"output.std cut",
       "cp '" + staged + "/basins.sbs' .; head -n 400 '" + staged + "/output.std' > output.std",
       "output.std stops at line 400"},
      {"nothing written", "exit 0", ""},
  };
  for (const std::string& reportPath : {std::string(), app.file("plans/field.out")}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " " + reportPath);
      const std::string report = reportPath.empty() ? app.file("bin/output.txt") : reportPath;
      // A whole run first: its report and table are there.
      session.modelOverride = whole;
      host.messages.clear();
      RunResult good = runswat(session, host, processes, reportPath, clock);
      ASSERT_TRUE(good.reportWritten);
      ASSERT_TRUE(app.exists("monthly.txt"));
      ASSERT_NE(readFileBytes(report).value_or("").find("Allowed P Allocation"), std::string::npos);

      session.modelOverride = model("cut", c.script);
      host.messages.clear();
      RunResult r = runswat(session, host, processes, reportPath, clock);
      EXPECT_TRUE(r.incompleteRun);
      EXPECT_FALSE(r.reportWritten);
      EXPECT_FALSE(std::filesystem::exists(report));
      // The table holds at most its header: no figure of this run or the last.
      EXPECT_LE(app.read("monthly.txt").size(), 60U);
      ASSERT_FALSE(host.messages.empty());
      const std::string told = host.messages.back().text;
      EXPECT_EQ(told.rfind(kIncompleteRunMessage, 0), 0U) << told;
      EXPECT_NE(told.find(c.cause), std::string::npos) << told;
    }
  }
}

}  // namespace
}  // namespace zel
