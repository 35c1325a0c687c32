#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "core/app/planfile.h"
#include "support/batchfolder.h"
#include "support/runcli.h"
#include "support/shippedcopy.h"
#include "support/smallinstall.h"
#include "support/tempdir.h"

namespace zel::cli {
namespace {

namespace fs = std::filesystem;

// Every file of a folder, each without its first line (the stamp of its run).
std::map<std::string, std::string> unstamped(const test::TempDir& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(dir.path())) {
    const std::string name = e.path().filename().string();
    const std::string text = dir.read(name);
    files[name] = text.substr(std::min(text.size(), text.find('\n') + 1));
  }
  return files;
}

// Plans the project has not seen: the shipped plans with other owners,
// soil test phosphorus, litter and stocking, a few failing their checks.
void writeUnseenPlans(const test::TempDir& folder) {
  int i = 0;
  for (const char* shipped : {"north-pasture", "hay-meadow", "over-allocation"}) {
    Session s;
    std::string error;
    ASSERT_TRUE(
        loadBatchPlan(s, std::string(ZEL_TEST_APPDIR) + "/plans/" + shipped + ".zel", &error))
        << error;
    for (const char* stp : {"15", "80", "240"}) {
      for (const char* lp : {"0", "60", "150"}) {
        Plan p = s.plan;
        p.STP = stp;
        p.months[3].LP = lp;
        p.months[3].LN = lp;
        p.Owner = (++i % 9 == 0) ? "" : "Owner " + std::to_string(i);
        char name[32];
        std::snprintf(name, sizeof name, "field-%02d.zel", i);
        test::writePlanFile(folder.file(name), p);
      }
    }
  }
  folder.write("readme.txt", "not a plan");
}

TEST(CliBatchJobs, TwoAtOnceWriteTheFilesOfOneAtATimeWithTheShippedModel) {
  test::TempAppDir app;
  test::copyShippedFiles(ZEL_TEST_APPDIR, app);
  test::TempDir one, two;
  writeUnseenPlans(one);
  writeUnseenPlans(two);
  const std::string common = " --appdir '" + app.path() + "' --allocation 3";
  auto b = test::runCliCaptured("batch '" + two.path() + "' --jobs 2" + common);
  // The batch of two ran in folders of its own: bin holds no model output.
  EXPECT_FALSE(app.exists("bin/basins.sbs"));
  EXPECT_FALSE(app.exists("bin/000010001.mgt"));
  auto a = test::runCliCaptured("batch '" + one.path() + "' --jobs 1" + common);
  EXPECT_EQ(a.status, 2) << a.err;  // three plans have no owner
  EXPECT_EQ(b.status, a.status);
  EXPECT_EQ(b.out, a.out);
  EXPECT_EQ(b.err, a.err);
  EXPECT_NE(a.out.find("Reports written: 24, error files: 3, skipped: 0, incomplete: 0\n"),
            std::string::npos)
      << a.out;
  EXPECT_EQ(unstamped(two), unstamped(one));
  EXPECT_EQ(unstamped(one).size(), 27U + 27U + 1U);
}

// zel-cli batch with a stand-in model on a small installation.
struct CliBatchJobsTest : ::testing::Test {
  test::TempAppDir app;
  test::TempDir folder;
  std::string model;

  void SetUp() override {
    test::writeSmallInstall(app);
    model = test::writeStagedModel(app);
    test::writeScript(app.file("silent-model"), "exit 0");
  }
  test::CliResult batch(const std::string& options, const std::string& which = "") {
    return test::runCliCaptured("batch '" + folder.path() + "' --appdir '" + app.path() +
                                "' --no-integrity --model '" +
                                (which.empty() ? model : app.file(which)) + "' " + options);
  }
};

TEST_F(CliBatchJobsTest, TheExitStatusAndTheClosingCountTellWhatBecameOfThePlans) {
  struct Case {
    std::vector<std::string> owners;  // "" fails the checks
    std::string model;
    int status;
    std::string count;
  };
  const std::vector<Case> cases = {
      {{"A", "B"}, "", 0, "Reports written: 2, error files: 0, skipped: 0, incomplete: 0"},
      {{"A", ""}, "", 2, "Reports written: 1, error files: 1, skipped: 0, incomplete: 0"},
      {{"A", "B"},
       "silent-model",
       4,
       "Reports written: 0, error files: 0, skipped: 0, incomplete: 2"},
      {{"", ""},
       "silent-model",
       2,
       "Reports written: 0, error files: 2, skipped: 0, incomplete: 0"},
  };
  for (const auto& c : cases) {
    for (const char* jobs : {"1", "2"}) {
      SCOPED_TRACE(c.count + " jobs " + jobs);
      for (const auto& e : fs::directory_iterator(folder.path())) fs::remove(e.path());
      for (std::size_t i = 0; i < c.owners.size(); ++i)
        test::writePlanFile(folder.file("p" + std::to_string(i) + ".zel"),
                            test::batchPlan(c.owners[i]));
      auto r = batch(std::string("--jobs ") + jobs, c.model);
      EXPECT_EQ(r.status, c.status) << r.err;
      EXPECT_NE(r.out.find("Batch Run Complete\n" + c.count + "\n"), std::string::npos) << r.out;
    }
  }
}

TEST_F(CliBatchJobsTest, ResumeRunsOnlyPlansWithoutANewerOutput) {
  for (const char* name : {"a.zel", "b.zel", "c.zel"})
    test::writePlanFile(folder.file(name), test::batchPlan());
  ASSERT_EQ(batch("--jobs 2").status, 0);
  EXPECT_EQ(test::stagedModelRuns(app), 3);
  // b changed since its report.
  fs::last_write_time(folder.file("b.zel"),
                      fs::last_write_time(folder.file("b.out")) + std::chrono::seconds(5));
  auto r = batch("--jobs 2 --resume");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(test::stagedModelRuns(app), 4);
  EXPECT_NE(r.out.find("Reports written: 1, error files: 0, skipped: 2, incomplete: 0"),
            std::string::npos);
}

// The number after `label` in text ("incomplete: " -> 2), or -1.
int countAfter(const std::string& text, const std::string& label) {
  const auto at = text.find(label);
  return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + label.size());
}

// Whether a process of that id is still there (a zombie counts as gone).
bool running(const std::string& pid) {
  std::ifstream stat("/proc/" + pid + "/stat");
  std::string id, name, state;
  return static_cast<bool>(stat >> id >> name >> state) && state != "Z";
}

// Every shell line of these tests is bounded: a batch that hangs fails the
// test (status 124) instead of holding it.
int boundedShell(const std::string& line) {
  return test::runProgram("timeout -s KILL 120 sh -c '" + line + "'");
}

TEST_F(CliBatchJobsTest, StopSignalsEndTheRunningModelsAndStartNoOther) {
  for (int i = 0; i < 6; ++i)
    test::writePlanFile(folder.file("p" + std::to_string(i) + ".zel"), test::batchPlan());
  // A model that tells it has started, then hangs (the second of two at once
  // hangs before it can tell).
  test::writeScript(app.file("hanging-model"), "echo $$ >> \"" + app.file("models.log") +
                                                   "\"; echo up > \"" + app.file("ready") +
                                                   "\"; exec sleep 300");
  for (const char* signal : {"INT", "TERM", "HUP"}) {
    for (const char* jobs : {"1", "2"}) {
      SCOPED_TRACE(std::string(signal) + " jobs " + jobs);
      for (const char* f : {"models.log", "ready", "rc"}) fs::remove(app.file(f));
      const std::string line =
          "mkfifo \"" + app.file("ready") + "\"; " + ZEL_CLI + " batch \"" + folder.path() +
          "\" --appdir \"" + app.path() + "\" --no-integrity --jobs " + jobs + " --model \"" +
          app.file("hanging-model") + "\" > \"" + app.file("out") + "\" 2> \"" + app.file("err") +
          "\" & pid=$!; read x < \"" + app.file("ready") + "\"; kill -" + signal +
          " $pid; wait $pid; echo $? > \"" + app.file("rc") + "\"";
      ASSERT_EQ(boundedShell(line), 0);
      EXPECT_EQ(app.read("rc"), "130\n") << app.read("err");
      const std::string out = app.read("out");
      EXPECT_EQ(out.find("Batch Run Complete"), std::string::npos) << out;
      EXPECT_NE(app.read("err").find("note: the batch was stopped by a signal"), std::string::npos)
          << app.read("err");
      // The closing count: nothing reported, the plans handed out ended
      // incomplete, the others never started.
      EXPECT_EQ(countAfter(out, "Reports written: "), 0) << out;
      const int incomplete = countAfter(out, "incomplete: ");
      const int notRun = countAfter(out, "not run: ");
      EXPECT_GE(incomplete, 1) << out;
      EXPECT_LE(incomplete, std::atoi(jobs)) << out;
      EXPECT_EQ(incomplete + notRun, 6) << out;
      // Every model that started is gone by the time zel-cli has ended.
      const std::string log = app.read("models.log");
      EXPECT_GE(std::count(log.begin(), log.end(), '\n'), 1);
      for (std::size_t at = 0; at < log.size(); at = log.find('\n', at) + 1)
        EXPECT_FALSE(running(log.substr(at, log.find('\n', at) - at))) << log;
    }
  }
}

// Two batches with one --workdir: each works in a job folder of its own and
// removes only that, so the one that ends first takes nothing from the other.
TEST_F(CliBatchJobsTest, TwoBatchesOnOneWorkdirBothFinish) {
  test::TempDir second;
  for (const char* name : {"a.zel", "b.zel", "c.zel"}) {
    test::writePlanFile(folder.file(name), test::batchPlan());
    test::writePlanFile(second.file(name), test::batchPlan());
  }
  const std::string staged = app.file("staged");
  const std::string copy = "cp \"" + staged + "/basins.sbs\" \"" + staged + "/output.std\" .";
  // The first batch's first model meets the second batch's, then waits until
  // the second batch has ended before it writes its output.
  test::writeScript(app.file("first-model"), "if mkdir \"" + app.file("first.once") +
                                                 "\" 2>/dev/null; then echo a > \"" +
                                                 app.file("met") + "\"; read x < \"" +
                                                 app.file("second-ended") + "\"; fi; " + copy);
  test::writeScript(app.file("second-model"), "if mkdir \"" + app.file("second.once") +
                                                  "\" 2>/dev/null; then read x < \"" +
                                                  app.file("met") + "\"; fi; " + copy);
  const std::string common = "\" --appdir \"" + app.path() +
                             "\" --no-integrity --jobs 2 --workdir \"" + app.file("work") +
                             "\" --model \"" + app.file("%s") + "\"";
  auto batchLine = [&](const std::string& dir, const std::string& modelName,
                       const std::string& tag) {
    std::string c = common;
    c.replace(c.find("%s"), 2, modelName);
    return std::string(ZEL_CLI) + " batch \"" + dir + c + " > \"" + app.file(tag + ".out") +
           "\" 2>&1";
  };
  const std::string line = "mkfifo \"" + app.file("met") + "\" \"" + app.file("second-ended") +
                           "\"; " + batchLine(folder.path(), "first-model", "first") +
                           " & first=$!; " + batchLine(second.path(), "second-model", "second") +
                           "; echo $? > \"" + app.file("second.rc") + "\"; echo done > \"" +
                           app.file("second-ended") + "\"; wait $first; echo $? > \"" +
                           app.file("first.rc") + "\"";
  ASSERT_EQ(boundedShell(line), 0);
  EXPECT_EQ(app.read("second.rc"), "0\n") << app.read("second.out");
  EXPECT_EQ(app.read("first.rc"), "0\n") << app.read("first.out");
  for (const test::TempDir* dir : {&folder, &second})
    for (const char* out : {"a.out", "b.out", "c.out"}) EXPECT_TRUE(dir->exists(out)) << out;
  // Both job folders went with their batches.
  EXPECT_TRUE(fs::is_empty(app.file("work")));
}

TEST_F(CliBatchJobsTest, WorkingFoldersGoUnderWorkdirAndAreRemovedAfter) {
  for (const char* name : {"a.zel", "b.zel", "c.zel"})
    test::writePlanFile(folder.file(name), test::batchPlan());
  app.write("work/keep.txt", "the planner's own file");
  // The model notes the folder it ran in.
  const std::string staged = app.file("staged");
  test::writeScript(app.file("where-model"), "pwd >> '" + app.file("where.log") + "'; cp '" +
                                                 staged + "/basins.sbs' '" + staged +
                                                 "/output.std' .");
  auto r = batch("--jobs 2 --workdir '" + app.file("work") + "'", "where-model");
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string log = app.read("where.log");
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3);
  for (std::size_t at = 0; at < log.size(); at = log.find('\n', at) + 1)
    EXPECT_EQ(log.compare(at, app.file("work/job-").size(), app.file("work/job-")), 0) << log;
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(app.file("work")))
    left.push_back(e.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{"keep.txt"});
  EXPECT_FALSE(app.exists("bin/basins.sbs"));
  for (const char* out : {"a.out", "b.out", "c.out"}) EXPECT_TRUE(folder.exists(out));
}

TEST_F(CliBatchJobsTest, WrongValuesAreUsageErrors) {
  for (const char* options :
       {"--jobs 0", "--jobs x", "--shard 4/3", "--shard 0/2", "--shard 2", "--limit -1"}) {
    SCOPED_TRACE(options);
    auto r = batch(options);
    EXPECT_EQ(r.status, 64);
    EXPECT_EQ(r.out, "");
  }
}

// ".zel" is a plan whose report .out lies inside the folder; "zel" is no plan.
TEST_F(CliBatchJobsTest, AFileNamedOnlyDotZelWritesItsOutputInsideTheFolder) {
  test::writePlanFile(folder.file(".zel"), test::batchPlan());
  test::writePlanFile(folder.file("zel"), test::batchPlan());
  auto r = batch("--jobs 1");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Reports written: 1,"), std::string::npos) << r.out;
  EXPECT_TRUE(folder.exists(".out"));
  EXPECT_FALSE(fs::exists(folder.path() + ".out"));
}

}  // namespace
}  // namespace zel::cli
