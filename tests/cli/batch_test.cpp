#include <gtest/gtest.h>

#include <regex>

#include "support/batchfolder.h"
#include "support/runcli.h"
#include "support/smallinstall.h"
#include "support/tempdir.h"

namespace zel::cli {
namespace {

// zel-cli batch on a folder of plans, with an application folder of its own
// and a stand-in model that copies prepared output into bin.
struct CliBatchTest : ::testing::Test {
  test::TempAppDir app;
  test::TempDir folder;
  std::string model;

  void SetUp() override {
    test::writeSmallInstall(app);
    model = test::writeStagedModel(app);
  }

  test::CliResult batch(const std::string& options, const std::string& target) {
    return test::runCliCaptured("batch '" + target + "' --appdir '" + app.path() + "' --model '" +
                                model + "' " + options);
  }
};

TEST_F(CliBatchTest, PrintsEachListedFileThenTheEnd) {
  test::writePlanFile(folder.file("a.zel"), test::batchPlan("Ann"));
  test::writePlanFile(folder.file("b.zel"), test::batchPlan(""));
  folder.write("c.txt", "not a plan");
  test::writePlanFile(folder.file("d.zel"), test::batchPlan("Di"));
  auto r = batch("--no-integrity --allocation 2", folder.path());
  // A plan without its report (here an error file) makes the batch a failure.
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_EQ(r.out,
            "Processing file 1 of 4\nProcessing file 2 of 4\nProcessing file 3 of 4\n"
            "Processing file 4 of 4\nBatch Run Complete\n"
            "Reports written: 2, error files: 1, skipped: 0, incomplete: 0\n");
  EXPECT_EQ(r.err, "note: Batch Run Complete\n");
  EXPECT_EQ(test::stagedModelRuns(app), 2);
  const std::string report = folder.read("d.out");
  EXPECT_NE(report.find("\r\nField Owner: Di\r\n"), std::string::npos);
  EXPECT_NE(report.find("\r\nAllowed P Allocation (lb/acre/year): 2.00\r\n"), std::string::npos);
  const std::string error = folder.read("b.out");
  EXPECT_TRUE(std::regex_match(
      error,
      std::regex("One or more imputs contain an error \\S+  \\S.*\r\nOwner Name Required\r\n")))
      << error;
}

TEST_F(CliBatchTest, TheIntegrityCheckRunsForEveryPlanByDefault) {
  // The temporary application folder has no CHK.
  test::writePlanFile(folder.file("a.zel"), test::batchPlan());
  test::writePlanFile(folder.file("b.zel"), test::batchPlan());
  auto r = batch("", folder.path() + "/");
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.out,
            "Processing file 1 of 2\nProcessing file 2 of 2\nBatch Run Complete\n"
            "Reports written: 0, error files: 0, skipped: 0, incomplete: 2\n");
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 3) << r.err;
  EXPECT_NE(r.err.find("ZEL Calculator files have been tampered with"), std::string::npos);
  EXPECT_FALSE(folder.exists("a.out"));
  EXPECT_EQ(test::stagedModelRuns(app), 0);
}

TEST_F(CliBatchTest, AnEmptyFolderEndsAtOnce) {
  auto r = batch("--no-integrity", folder.path());
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "Batch Run Complete\nReports written: 0, error files: 0, skipped: 0, incomplete: 0\n");
}

TEST_F(CliBatchTest, WhatIsNoFolderIsAnError) {
  folder.write("a.zel", "");
  for (const std::string& target : {folder.file("missing"), folder.file("a.zel")}) {
    auto r = batch("--no-integrity", target);
    EXPECT_EQ(r.status, 2) << target;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "error: " + target + " is not a folder\n");
  }
  EXPECT_EQ(test::runCliCaptured("batch").status, 64);
  EXPECT_EQ(test::runCliCaptured("batch '" + folder.path() + "' extra").status, 64);
}

}  // namespace
}  // namespace zel::cli
