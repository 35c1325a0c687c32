#include <gtest/gtest.h>

#include <filesystem>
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
  const std::string options = "--no-integrity --model " + model;
  EXPECT_EQ(r.out,
            "Processing file 1 of 4\nProcessing file 2 of 4\nProcessing file 3 of 4\n"
            "Processing file 4 of 4\nBatch Run Complete\n"
            "Reports written: 2, error files: 1, skipped: 0, incomplete: 0\n" +
                test::developerRecord(options));
  EXPECT_EQ(r.err, test::developerWarning(options) + "note: Batch Run Complete\n");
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

// Links planted beside the plans under their output names are replaced; the
// files they point to stay as they were.
TEST_F(CliBatchTest, OutputFilesNeverGoThroughALink) {
  test::TempDir outside;
  test::writePlanFile(folder.file("a.zel"), test::batchPlan("Ann"));
  test::writePlanFile(folder.file("b.zel"), test::batchPlan(""));
  for (const char* name : {"a.out", "b.out"}) {
    outside.write(name, "keep");
    std::filesystem::create_symlink(outside.file(name), folder.file(name));
  }
  auto r = batch("--no-integrity", folder.path());
  // b has no owner: its error file makes the batch a failure.
  EXPECT_EQ(r.status, 2) << r.err;
  for (const char* name : {"a.out", "b.out"}) {
    EXPECT_EQ(outside.read(name), "keep") << name;
    EXPECT_FALSE(std::filesystem::is_symlink(folder.file(name))) << name;
  }
  EXPECT_NE(folder.read("a.out").find("\r\nField Owner: Ann\r\n"), std::string::npos);
  EXPECT_NE(folder.read("b.out").find("Owner Name Required"), std::string::npos);
}

TEST_F(CliBatchTest, TheIntegrityCheckRunsForEveryPlanByDefault) {
  // The temporary application folder has no CHK.
  test::writePlanFile(folder.file("a.zel"), test::batchPlan());
  test::writePlanFile(folder.file("b.zel"), test::batchPlan());
  auto r = batch("", folder.path() + "/");
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.out,
            "Processing file 1 of 2\nProcessing file 2 of 2\nBatch Run Complete\n"
            "Reports written: 0, error files: 0, skipped: 0, incomplete: 2\n" +
                test::developerRecord("--model " + model));
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 4) << r.err;
  EXPECT_NE(r.err.find("ZEL Calculator files have been tampered with"), std::string::npos);
  EXPECT_FALSE(folder.exists("a.out"));
  EXPECT_EQ(test::stagedModelRuns(app), 0);
}

TEST_F(CliBatchTest, AnEmptyFolderEndsAtOnce) {
  auto r = batch("--no-integrity", folder.path());
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "Batch Run Complete\nReports written: 0, error files: 0, skipped: 0, incomplete: 0\n" +
                test::developerRecord("--no-integrity --model " + model));
}

TEST_F(CliBatchTest, WhatIsNoFolderIsAnError) {
  folder.write("a.zel", "");
  for (const std::string& target : {folder.file("missing"), folder.file("a.zel")}) {
    auto r = batch("--no-integrity", target);
    EXPECT_EQ(r.status, 2) << target;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, test::developerWarning("--no-integrity --model " + model) +
                         "error: " + target + " is not a folder\n");
  }
  EXPECT_EQ(test::runCliCaptured("batch").status, 64);
  EXPECT_EQ(test::runCliCaptured("batch '" + folder.path() + "' extra").status, 64);
}

// Only names ending in ".zel" are plans, so no two plans write one report
// and the closing count is the files there are, for any number of jobs.
TEST_F(CliBatchTest, OnlyDotZelNamesArePlansEachWithAReportOfItsOwn) {
  test::writePlanFile(folder.file("hazel"), test::batchPlan("Hazel"));
  test::writePlanFile(folder.file("h.zel"), test::batchPlan("Harry"));
  test::writePlanFile(folder.file("azel"), test::batchPlan("Azel"));
  test::writePlanFile(folder.file("zel"), test::batchPlan("Zed"));
  for (const char* jobs : {"1", "2"}) {
    SCOPED_TRACE(jobs);
    std::filesystem::remove(folder.file("h.out"));
    auto r = batch(std::string("--no-integrity --allocation 2 --jobs ") + jobs, folder.path());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Processing file 4 of 4\nBatch Run Complete\n"
                         "Reports written: 1, error files: 0, skipped: 0, incomplete: 0\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(folder.read("h.out").find("\r\nField Owner: Harry\r\n"), std::string::npos);
    EXPECT_FALSE(folder.exists(".out"));
  }
}

// A plan the model would refuse gets the batch's error file naming the
// field, the month and the range, not an incomplete run.
TEST_F(CliBatchTest, ARangeProblemGetsAnErrorFile) {
  Plan p = test::batchPlan("Ann");
  p.months[2].GR = "400";
  test::writePlanFile(folder.file("a.zel"), p);
  auto r = batch("--no-integrity --allocation 2", folder.path());
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_NE(r.out.find("Reports written: 0, error files: 1, skipped: 0, incomplete: 0\n"),
            std::string::npos)
      << r.out;
  const std::string error = folder.read("a.out");
  EXPECT_NE(error.find("\r\nStocking Rate of March must be a number from 0 to 350 AU/acre\r\n"),
            std::string::npos)
      << error;
  EXPECT_EQ(test::stagedModelRuns(app), 0);
}

// Reports that cannot be written (here a folder stands under each name): no
// report and no error file is counted, the closing count says so and the
// batch ends with status 1, as documented for a file that cannot be written.
TEST_F(CliBatchTest, ReportsThatCannotBeWrittenEndTheBatchWithStatusOne) {
  test::writePlanFile(folder.file("a.zel"), test::batchPlan("Ann"));
  test::writePlanFile(folder.file("b.zel"), test::batchPlan(""));  // an error file is due
  std::filesystem::create_directories(folder.file("a.out/in-the-way"));
  std::filesystem::create_directories(folder.file("b.out/in-the-way"));
  for (const char* jobs : {"1", "2"}) {
    SCOPED_TRACE(jobs);
    auto r = batch(std::string("--no-integrity --allocation 2 --jobs ") + jobs, folder.path());
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.out.find("Reports written: 0, error files: 0, skipped: 0, incomplete: 2, "
                         "not written: 2\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.err.find("The error file cannot be written"), std::string::npos) << r.err;
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("a.out/in-the-way")));
  }
}

}  // namespace
}  // namespace zel::cli
