#include <gtest/gtest.h>

#include <filesystem>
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

TEST_F(CliBatchJobsTest, CtrlCLetsTheRunningPlansFinishAndStartsNoOther) {
  for (int i = 0; i < 6; ++i)
    test::writePlanFile(folder.file("p" + std::to_string(i) + ".zel"), test::batchPlan());
  // A model that says it has started, then takes a second.
  const std::string staged = app.file("staged");
  test::writeScript(app.file("slow-model"), "touch '" + app.file("started") + "'; sleep 1; cp '" +
                                                staged + "/basins.sbs' '" + staged +
                                                "/output.std' .");
  const std::string line =
      std::string(ZEL_CLI) + " batch '" + folder.path() + "' --appdir '" + app.path() +
      "' --no-integrity --jobs 2 --model '" + app.file("slow-model") + "' > '" + app.file("out") +
      "' 2> '" + app.file("err") + "' & pid=$!; while [ ! -e '" + app.file("started") +
      "' ]; do sleep 0.05; done; kill -INT $pid; wait $pid; echo $? > '" + app.file("rc") + "'";
  ASSERT_EQ(test::runProgram(line), 0);
  EXPECT_EQ(app.read("rc"), "130\n") << app.read("err");
  const std::string out = app.read("out");
  EXPECT_EQ(out.find("Batch Run Complete"), std::string::npos);
  EXPECT_NE(out.find("not run: "), std::string::npos) << out;
  EXPECT_NE(app.read("err").find("note: stopping once the running plans have finished"),
            std::string::npos);
  // Every report there is whole; those that are not there were never started.
  int reports = 0;
  for (int i = 0; i < 6; ++i) {
    const std::string name = "p" + std::to_string(i) + ".out";
    if (!folder.exists(name)) continue;
    ++reports;
    const std::string text = folder.read(name);
    EXPECT_EQ(text.substr(text.size() - 32), std::string(30, ' ') + "\r\n") << name;
  }
  EXPECT_GE(reports, 1);
  EXPECT_LE(reports, 3);
  EXPECT_NE(out.find("Reports written: " + std::to_string(reports) + ","), std::string::npos);
  EXPECT_NE(out.find("not run: " + std::to_string(6 - reports) + "\n"), std::string::npos);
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
