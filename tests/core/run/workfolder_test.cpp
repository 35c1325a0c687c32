#include "core/run/workfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/app/session.h"
#include "core/run/binlock.h"
#include "core/run/pipeline.h"
#include "support/fakeclock.h"
#include "support/fakehost.h"
#include "support/fakeprocesses.h"
#include "support/modeloutput.h"
#include "support/smallinstall.h"
#include "support/tempdir.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

// Every file of a folder with its bytes, to see that nothing in it changed.
std::map<std::string, std::string> snapshot(const test::TempDir& dir, const std::string& sub) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(dir.file(sub)))
    files[e.path().filename().string()] = dir.read(sub + "/" + e.path().filename().string());
  return files;
}

// A small installation whose bin also holds the model's databases and a
// stand-in model that notes where it ran and what it found, then copies
// prepared output into its current folder.
struct WorkFolderTest : ::testing::Test {
  test::TempAppDir app;
  test::FakeHost host;
  test::FakeClock clock;  // the reports of two runs alike to the second
  test::FakeProcesses processes;
  Session session;

  void SetUp() override {
    test::writeSmallInstall(app);
    for (const char* name : {"crop.dat", "fert.dat", "till.dat"})
      app.write(std::string("bin/") + name, std::string("database ") + name + "\r\n");
    app.write("staged/basins.sbs",
              test::sbsFile(test::simulatedYears(
                  test::kFewestYears, test::SbsRow{1, 25.4, 2.54, 1, 0.5, 0.25, 0.125, 4})));
    app.write("staged/output.std", test::outputStd("   6.0"));
    test::writeScript(app.file("bin/swat2000.exe"),
                      "seen=$(ls); pwd > where.txt; echo \"$seen\" > seen.txt; cp " +
                          app.file("staged") + "/* .");
    session.appDir = app.path();
    session.options.integrityCheckOn = 0;
    session.options.inputChecksOn = 0;
    session.plan = test::writablePlan();
    session.plan.ALLP = "20";
  }
};

TEST_F(WorkFolderTest, TheRunWritesRunsAndReadsInItsFolderAndLeavesBinAlone) {
  const auto binBefore = snapshot(app, "bin");
  session.workDir = app.file("runs/one");
  // Another run holds bin all along: a run in a folder of its own does not wait for it.
  BinLock other;
  ASSERT_TRUE(other.tryAcquire(session.bin()));
  RunResult r = runswat(session, host, processes, {}, clock);
  EXPECT_FALSE(r.cancelled);
  EXPECT_TRUE(r.reportWritten) << (host.messages.empty() ? "" : host.messages[0].text);
  EXPECT_EQ(snapshot(app, "bin"), binBefore);
  EXPECT_EQ(app.read("runs/one/where.txt"), app.file("runs/one") + "\n");
  // The model program is started from bin; the working folder got the inputs
  // and the databases, not the installed sources.
  EXPECT_EQ(processes.programs(), std::vector<std::string>{app.file("bin/swat2000.exe")});
  EXPECT_EQ(app.read("runs/one/seen.txt"),
            "000010001.chm\n000010001.hru\n000010001.mgt\n000010001.sol\nBasins.BSN\n"
            "Basins.cod\nPCP.PCP\nTMP.TMP\ncrop.dat\nfert.dat\ntill.dat\n");
  EXPECT_EQ(app.read("runs/one/crop.dat"), "database crop.dat\r\n");
  EXPECT_EQ(app.read("runs/one/PCP.PCP"), test::smallInstallFile("radidavo.PCP"));
  // The report in the working folder is the planner's own run: it ends with
  // the verdict, without a line end, as in bin.
  const std::string report = app.read("runs/one/output.txt");
  EXPECT_NE(report.find("Congratulations: ZEL Calculator predicts"), std::string::npos);
  EXPECT_NE(report.back(), '\n');
  EXPECT_NEAR(r.figures.totalP, 9.366, 0.001);
}

TEST_F(WorkFolderTest, TheSameRunInBinAndInAFolderWritesTheSameFiles) {
  RunResult inBin = runswat(session, host, processes, {}, clock);
  ASSERT_TRUE(inBin.reportWritten);
  session.workDir = app.file("work");
  RunResult inWork = runswat(session, host, processes, {}, clock);
  ASSERT_TRUE(inWork.reportWritten);
  for (const char* name : {"000010001.chm", "000010001.hru", "000010001.mgt", "000010001.sol",
                           "Basins.BSN", "Basins.cod", "PCP.PCP", "TMP.TMP", "output.txt"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(app.read(std::string("work/") + name), app.read(std::string("bin/") + name));
  }
}

TEST_F(WorkFolderTest, ARunWaitsForAnotherRunInTheSameWorkingFolder) {
  session.workDir = app.file("shared");
  fs::create_directories(session.workDir);
  BinLock other;
  ASSERT_TRUE(other.tryAcquire(session.workDir));
  host.waitPolls = 2;
  RunResult r = runswat(session, host, processes, {}, clock);
  EXPECT_TRUE(r.cancelled);
  EXPECT_TRUE(processes.programs().empty());
  EXPECT_FALSE(app.exists("shared/000010001.mgt"));
}

TEST_F(WorkFolderTest, PreparingCopiesOnlyWhatNoWriterWrites) {
  app.write("bin/basins.sbs", "old output");
  app.write("bin/000010001.mgt", "old input");
  std::string error;
  ASSERT_TRUE(prepareWorkFolder(session, app.file("a/b"), &error)) << error;
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(app.file("a/b")))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"crop.dat", "fert.dat", "till.dat"}));
}

TEST_F(WorkFolderTest, PreparingReplacesALinkInsteadOfWritingThroughIt) {
  app.write("elsewhere.txt", "keep me");
  fs::create_directories(app.file("w"));
  fs::create_symlink(app.file("elsewhere.txt"), app.file("w/fert.dat"));
  ASSERT_TRUE(prepareWorkFolder(session, app.file("w")));
  EXPECT_EQ(app.read("elsewhere.txt"), "keep me");
  EXPECT_FALSE(fs::is_symlink(app.file("w/fert.dat")));
  EXPECT_EQ(app.read("w/fert.dat"), "database fert.dat\r\n");
}

TEST_F(WorkFolderTest, AnInstalledFileChangedSinceIsCopiedAgain) {
  ASSERT_TRUE(prepareWorkFolder(session, app.file("w")));
  app.write("w/till.dat", "changed in the folder, same size.");
  const auto old = fs::last_write_time(app.file("bin/till.dat"));
  // A copy with the installed file's size and time counts as that file.
  app.write("w/crop.dat", std::string(app.read("bin/crop.dat").size(), 'x'));
  fs::last_write_time(app.file("w/crop.dat"), old);
  app.write("bin/crop.dat", std::string(app.read("bin/crop.dat").size(), 'y'));
  fs::last_write_time(app.file("bin/crop.dat"), old + std::chrono::seconds(5));
  ASSERT_TRUE(prepareWorkFolder(session, app.file("w")));
  EXPECT_EQ(app.read("w/crop.dat"), app.read("bin/crop.dat"));
  EXPECT_EQ(app.read("w/till.dat"), "database till.dat\r\n");
}

TEST_F(WorkFolderTest, AFolderThatCannotBeMadeStopsTheRunBeforeTheWriters) {
  app.write("blocker", "a file, not a folder");
  session.workDir = app.file("blocker/work");
  std::string error;
  EXPECT_FALSE(prepareWorkFolder(session, session.workDir, &error));
  EXPECT_NE(error.find(session.workDir), std::string::npos);
  RunResult r = runswat(session, host, processes, {}, clock);
  EXPECT_FALSE(r.modelStarted);
  EXPECT_FALSE(r.reportWritten);
  EXPECT_TRUE(r.workFolderFailed);
  EXPECT_FALSE(r.cancelled);
  ASSERT_EQ(host.messages.size(), 1U);
  EXPECT_EQ(host.messages[0].text, "The working folder cannot be prepared: " + session.workDir +
                                       " cannot be created. The run is stopped before the model.");
  EXPECT_FALSE(app.exists("bin/000010001.mgt"));
}

TEST_F(WorkFolderTest, BinNamedAsTheWorkingFolderIsUsedAsItIs) {
  const auto binBefore = snapshot(app, "bin");
  EXPECT_TRUE(prepareWorkFolder(session, app.file("bin/.")));
  EXPECT_EQ(snapshot(app, "bin"), binBefore);
}

}  // namespace
}  // namespace zel
