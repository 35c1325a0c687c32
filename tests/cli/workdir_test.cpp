#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/runcli.h"
#include "support/shippedcopy.h"
#include "support/tempdir.h"

namespace zel::cli {
namespace {

// A text without its first line (the stamp of the run).
std::string withoutFirstLine(const std::string& text) {
  auto end = text.find('\n');
  return end == std::string::npos ? std::string() : text.substr(end + 1);
}

// zel-cli run with the shipped model on a copy of the shipped installation.
struct CliWorkdirTest : ::testing::Test {
  test::TempAppDir app;

  void SetUp() override { test::copyShippedFiles(ZEL_TEST_APPDIR, app); }

  std::string plan(const std::string& name) const {
    return std::string(ZEL_TEST_APPDIR) + "/plans/" + name + ".zel";
  }
  std::string runLine(const std::string& planName, const std::string& extra) const {
    return "run " + plan(planName) + " --appdir " + app.path() + " --allocation 2 " + extra;
  }
};

TEST_F(CliWorkdirTest, ARunInAWorkingFolderGivesTheRunInBinsFiles) {
  auto inBin = test::runCliCaptured(runLine("north-pasture", ""));
  ASSERT_EQ(inBin.status, 0) << inBin.err;
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(app.file("bin")))
    names.push_back(e.path().filename().string());

  auto inWork = test::runCliCaptured(runLine("north-pasture", "--workdir " + app.file("w")));
  ASSERT_EQ(inWork.status, 0) << inWork.err;
  EXPECT_EQ(inWork.out, inBin.out);
  EXPECT_EQ(inWork.err, inBin.err);
  // Dates and times aside (the first line of the report and of the files the
  // writers stamp), every file the run in bin wrote is the same in the folder.
  for (const char* name :
       {"output.txt", "Basins.BSN", "000010001.hru", "000010001.chm", "000010001.mgt"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(withoutFirstLine(app.read(std::string("w/") + name)),
              withoutFirstLine(app.read(std::string("bin/") + name)));
  }
  for (const char* name :
       {"basins.sbs", "output.std", "000010001.sol", "Basins.cod", "PCP.PCP", "TMP.TMP"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(app.read(std::string("w/") + name), app.read(std::string("bin/") + name));
  }
  // And bin was not touched by the second run.
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_LT(std::filesystem::last_write_time(app.file("bin/" + name)),
              std::filesystem::last_write_time(app.file("w/output.txt")));
  }
}

TEST_F(CliWorkdirTest, TwoRunsAtOnceOnOneInstallationBothGetTheirOwnReport) {
  const std::vector<std::string> plans = {"north-pasture", "over-allocation"};
  std::vector<test::CliResult> alone;
  for (const auto& p : plans) {
    alone.push_back(test::runCliCaptured(runLine(p, "--workdir " + app.file("alone-" + p))));
    ASSERT_EQ(alone.back().status, 0) << alone.back().err;
  }
  ASSERT_NE(alone[0].out, alone[1].out);
  // Both started together, each in its folder, with bin held by nobody.
  std::string both;
  for (const auto& p : plans)
    both += "( " + std::string(ZEL_CLI) + " " + runLine(p, "--workdir " + app.file("at-" + p)) +
            " > " + app.file("out-" + p) + " 2>/dev/null; echo $? > " + app.file("rc-" + p) +
            " ) & ";
  ASSERT_EQ(test::runProgram(both + "wait"), 0);
  for (std::size_t i = 0; i < plans.size(); ++i) {
    SCOPED_TRACE(plans[i]);
    EXPECT_EQ(app.read("rc-" + plans[i]), "0\n");
    EXPECT_EQ(app.read("out-" + plans[i]), alone[i].out);
    EXPECT_EQ(withoutFirstLine(app.read("at-" + plans[i] + "/output.txt")),
              withoutFirstLine(app.read("alone-" + plans[i] + "/output.txt")));
  }
  EXPECT_FALSE(app.exists("bin/output.txt"));
  EXPECT_FALSE(app.exists("bin/basins.sbs"));
}

TEST_F(CliWorkdirTest, WriteFillsTheWorkingFolderOnly) {
  auto r = test::runCliCaptured("write " + plan("north-pasture") + " --appdir " + app.path() +
                                " --workdir " + app.file("w"));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(app.exists("w/000010001.mgt"));
  EXPECT_TRUE(app.exists("w/crop.dat"));
  EXPECT_FALSE(app.exists("bin/000010001.mgt"));
}

}  // namespace
}  // namespace zel::cli
