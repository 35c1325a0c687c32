#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <thread>

#include "core/app/planfile.h"
#include "core/platform/processcontrol.h"
#include "core/run/batchrun.h"
#include "support/batchfolder.h"
#include "support/fakeclock.h"
#include "support/fakehost.h"
#include "support/smallinstall.h"
#include "support/tempdir.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> filesOf(const test::TempDir& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(dir.path()))
    files[e.path().filename().string()] = dir.read(e.path().filename().string());
  return files;
}

// Everything a batch shows the planner, in order.
struct Seen {
  BatchResult result;
  std::vector<std::string> messages;
  std::vector<std::string> progress;
  std::string lastOwner;
  std::string curveNumberText;
};

// One installation, one folder of plans of every kind, run one plan after
// another and several at once. The stand-in model takes longer for the
// first plan (slope 7), so that plans end out of list order.
struct BatchEngineTest : ::testing::Test {
  test::TempAppDir app;

  void SetUp() override {
    test::writeSmallInstall(app);
    const std::string staged = app.file("staged");
    test::writeStagedModel(app);
    test::writeScript(app.file("slow-model"), "grep -q 0.07000 000010001.hru && sleep 0.4; cp '" +
                                                  staged + "/basins.sbs' '" + staged +
                                                  "/output.std' .");
  }

  // The folder's files: plans that report, fail their checks, cannot be
  // loaded or stop a writer; a file of another kind; an upper-case name.
  void fill(const test::TempDir& folder) const {
    Plan slow = test::batchPlan("Slow");
    slow.slope = "7";
    test::writePlanFile(folder.file("a.zel"), slow);
    test::writePlanFile(folder.file("b.zel"), test::batchPlan(""));
    folder.write("c.txt", "notes");
    test::writePlanFile(folder.file("d.zel"), test::batchPlan("Di"));
    folder.write("e.zel", "Ann\r\nPat\r\n");
    Plan unknownSoil = test::batchPlan("Flo");
    unknownSoil.Soil = "CaC  CAPTINA";
    test::writePlanFile(folder.file("f.zel"), unknownSoil);
    test::writePlanFile(folder.file("g.ZEL"), test::batchPlan("Gus"));
    for (const char* name : {"h.zel", "i.zel", "j.zel", "k.zel"})
      test::writePlanFile(folder.file(name), test::batchPlan(std::string("Owner ") + name));
  }

  Seen run(const test::TempDir& folder, BatchSettings settings, int highout = 0, int tp = 0,
           const std::string& workDir = {}) {
    Session session;
    session.appDir = app.path();
    session.workDir = workDir;
    session.options.integrityCheckOn = tp;
    session.options.highDetailOutput = highout;
    session.modelOverride = app.file("slow-model");
    session.plan.ALLP = "3";
    test::FakeHost host;
    test::FakeClock clock;
    Seen seen;
    BatchProgress progress;
    progress.starting = [](int, int, const std::string&) { return true; };
    progress.finished = [&](int n, int count) {
      seen.progress.push_back(std::to_string(n) + "/" + std::to_string(count) + " " +
                              host.status());
    };
    seen.result =
        runbatch(session, host, systemProcesses(), folder.path(), settings, progress, clock);
    seen.messages = host.messageTexts();
    seen.lastOwner = session.plan.Owner;
    seen.curveNumberText = seen.result.curveNumberText;
    return seen;
  }
};

TEST_F(BatchEngineTest, ADetailedBatchOfASessionWithAWorkingFolderLeavesTheTableThere) {
  // As an installed program's session: its application folder is not written.
  test::TempDir folder, work;
  fill(folder);
  BatchSettings parallel;
  parallel.jobs = 2;
  run(folder, parallel, 1, 0, work.path());
  EXPECT_FALSE(app.exists("monthly.txt"));
  EXPECT_FALSE(work.read("monthly.txt").empty());
}

TEST_F(BatchEngineTest, SeveralAtOnceGiveTheFilesMessagesAndProgressOfOneAtATime) {
  struct Case {
    int highout;
    int tp;  // the installation has no CHK: every plan fails the integrity check
  };
  for (const Case c : {Case{0, 0}, Case{1, 0}, Case{0, 1}}) {
    SCOPED_TRACE("highout " + std::to_string(c.highout) + " tp " + std::to_string(c.tp));
    test::TempDir one, many;
    fill(one);
    fill(many);
    const Seen a = run(one, BatchSettings{}, c.highout, c.tp);
    const std::string monthlyOne = c.highout ? app.read("monthly.txt") : "";
    if (c.highout) fs::remove(app.file("monthly.txt"));
    BatchSettings parallel;
    parallel.jobs = 3;
    const Seen b = run(many, parallel, c.highout, c.tp);

    EXPECT_EQ(filesOf(many), filesOf(one));
    EXPECT_EQ(b.messages, a.messages);
    EXPECT_EQ(b.progress, a.progress);
    EXPECT_EQ(b.lastOwner, a.lastOwner);
    EXPECT_EQ(b.curveNumberText, a.curveNumberText);
    EXPECT_EQ(b.result.count, a.result.count);
    EXPECT_EQ(b.result.plans, a.result.plans);
    EXPECT_EQ(b.result.reports, a.result.reports);
    EXPECT_EQ(b.result.errorFiles, a.result.errorFiles);
    EXPECT_EQ(b.result.noOutput, a.result.noOutput);
    EXPECT_EQ(b.result.integrityFailed, a.result.integrityFailed);
    if (c.highout) {
      EXPECT_EQ(app.read("monthly.txt"), monthlyOne);
    }
    EXPECT_EQ(a.messages.back(), "Batch Run Complete");
  }
  // The plans of the folder are what the fixture says: 7 reports (one with a
  // soil the installation lacks, told in order), 2 error files.
  test::TempDir f;
  fill(f);
  BatchSettings parallel;
  parallel.jobs = 2;
  const Seen s = run(f, parallel);
  EXPECT_EQ(s.result.count, 11);
  EXPECT_EQ(s.result.plans, 9);
  EXPECT_EQ(s.result.reports, 7);
  EXPECT_EQ(s.result.errorFiles, 2);
  EXPECT_EQ(s.result.noOutput, 0);
  EXPECT_EQ(s.messages,
            (std::vector<std::string>{"Soil File Error", "Hygroup for soil not found.",
                                      "Hygroup for soil not found.", "Batch Run Complete"}));
  EXPECT_EQ(s.lastOwner, "Owner k.zel");
}

TEST_F(BatchEngineTest, ThePlanAndItsCurveNumberNoteAreThoseOfTheLastPlanRun) {
  // Soils of two hydrologic groups give two curve numbers; the last plan
  // fails its checks and sets none.
  for (int jobs : {1, 2, 3}) {
    SCOPED_TRACE(jobs);
    test::TempDir folder;
    Plan nixa = test::batchPlan("Nix");
    nixa.Soil = "NfC  NIXA";
    test::writePlanFile(folder.file("a.zel"), nixa);
    test::writePlanFile(folder.file("b.zel"), test::batchPlan("Bates"));
    test::writePlanFile(folder.file("c.zel"), test::batchPlan(""));
    BatchSettings settings;
    settings.jobs = jobs;
    const Seen s = run(folder, settings);
    // The note of the plan b alone.
    test::TempDir other;
    test::writePlanFile(other.file("b.zel"), test::batchPlan("Bates"));
    const Seen alone = run(other, BatchSettings{});
    EXPECT_EQ(s.curveNumberText, alone.curveNumberText);
    EXPECT_NE(s.curveNumberText, "");
    EXPECT_EQ(s.lastOwner, "");
  }
}

TEST_F(BatchEngineTest, ResumeSkipsPlansWhoseOutputIsNewer) {
  for (int jobs : {1, 2}) {
    SCOPED_TRACE(jobs);
    test::TempDir folder;
    for (const char* name : {"a.zel", "b.zel", "c.zel"})
      test::writePlanFile(folder.file(name), test::batchPlan());
    folder.write("a.out", "done before");
    folder.write("c.out", "done before, but the plan changed since");
    const auto t = fs::last_write_time(folder.file("a.zel"));
    fs::last_write_time(folder.file("a.out"), t + std::chrono::seconds(10));
    fs::last_write_time(folder.file("c.out"), t - std::chrono::seconds(10));
    BatchSettings settings;
    settings.jobs = jobs;
    settings.resume = true;
    const Seen s = run(folder, settings);
    EXPECT_EQ(s.result.skipped, 1);
    EXPECT_EQ(s.result.reports, 2);
    EXPECT_EQ(folder.read("a.out"), "done before");
    EXPECT_EQ(folder.read("c.out").rfind("Created ", 0), 0U);
    EXPECT_EQ(s.progress.size(), 5U);
  }
}

TEST_F(BatchEngineTest, AStopLetsTheRunningPlansFinishAndStartsNoOther) {
  for (int jobs : {1, 3}) {
    SCOPED_TRACE(jobs);
    test::TempDir folder;
    for (int i = 0; i < 9; ++i)
      test::writePlanFile(folder.file("p" + std::to_string(i) + ".zel"), test::batchPlan());
    int asked = 0;
    BatchSettings settings;
    settings.jobs = jobs;
    // Asked before each start: the fourth start is refused.
    settings.stopRequested = [&] { return ++asked > 3; };
    const Seen s = run(folder, settings);
    EXPECT_TRUE(s.result.cancelled);
    EXPECT_EQ(s.result.reports, 3);
    EXPECT_EQ(s.result.notRun, 6);
    EXPECT_EQ(s.progress.size(), 3U);
    for (int i = 0; i < 9; ++i) {
      const std::string out = "p" + std::to_string(i) + ".out";
      if (i < 3) {
        // Whole reports, never a part of one.
        EXPECT_EQ(folder.read(out).substr(folder.read(out).size() - 32),
                  std::string(30, ' ') + "\r\n");
      } else {
        EXPECT_FALSE(folder.exists(out)) << out;
      }
    }
    EXPECT_TRUE(std::find(s.messages.begin(), s.messages.end(), "Batch Run Complete") ==
                s.messages.end());
  }
}

TEST_F(BatchEngineTest, ShardsTogetherRunEveryPlanOnce) {
  test::TempDir folder;
  for (int i = 0; i < 7; ++i)
    test::writePlanFile(folder.file("p" + std::to_string(i) + ".zel"), test::batchPlan());
  folder.write("notes.txt", "");
  const FolderListing listing = listBatchFolder(folder.path());
  std::vector<std::string> all;
  std::vector<std::size_t> sizes;
  for (int k = 1; k <= 3; ++k) {
    BatchSettings s;
    s.shard = k;
    s.shards = 3;
    auto part = batchSelection(listing, s);
    sizes.push_back(part.size());
    all.insert(all.end(), part.begin(), part.end());
  }
  EXPECT_EQ(sizes, (std::vector<std::size_t>{2, 2, 3}));
  std::vector<std::string> plans;
  for (const auto& n : listing.names)
    if (isBatchPlanName(n)) plans.push_back(n);
  EXPECT_EQ(all, plans);

  // One shard's batch counts its own plans only.
  BatchSettings second;
  second.shard = 2;
  second.shards = 3;
  second.jobs = 2;
  const Seen s = run(folder, second);
  EXPECT_EQ(s.result.count, 2);
  EXPECT_EQ(s.progress,
            (std::vector<std::string>{"1/2 Processing file 1 of 2", "2/2 Processing file 2 of 2"}));
  EXPECT_TRUE(folder.exists("p2.out"));
  EXPECT_TRUE(folder.exists("p3.out"));
  EXPECT_FALSE(folder.exists("p1.out"));
  EXPECT_FALSE(folder.exists("p4.out"));
}

TEST(BatchSettingsTest, ShardTexts) {
  struct Case {
    std::string text;
    bool ok;
    int k, n;
  };
  for (const Case& c : std::vector<Case>{{"1/3", true, 1, 3},
                                         {"3/3", true, 3, 3},
                                         {"1/1", true, 1, 1},
                                         {"0/3", false, 0, 0},
                                         {"4/3", false, 0, 0},
                                         {"2", false, 0, 0},
                                         {"/3", false, 0, 0},
                                         {"1/", false, 0, 0},
                                         {"-1/3", false, 0, 0},
                                         {"1/3x", false, 0, 0},
                                         {" 1/3", false, 0, 0}}) {
    SCOPED_TRACE(c.text);
    int k = 0, n = 0;
    EXPECT_EQ(parseShard(c.text, &k, &n), c.ok);
    if (c.ok) {
      EXPECT_EQ(k, c.k);
      EXPECT_EQ(n, c.n);
    }
  }
  EXPECT_GE(defaultBatchJobs(), 1);
}

TEST(BatchOutputPathTest, OnlyTheFileNameIsCut) {
  EXPECT_EQ(batchOutputPath("/plans/zel"), "/plans/.out");
  EXPECT_EQ(batchOutputPath("/plans/.zel"), "/plans/.out");
  EXPECT_EQ(batchOutputPath("/plans/xzel"), "/plans/.out");
  EXPECT_EQ(batchOutputPath("/a/zel"), "/a/.out");
  EXPECT_EQ(batchOutputPath("zel"), ".out");
}

}  // namespace
}  // namespace zel
