#include "core/run/batchrun.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/run/binlock.h"
#include "support/appfolder.h"
#include "support/batchfolder.h"
#include "support/fakehost.h"
#include "support/fakeprocesses.h"
#include "support/smallinstall.h"
#include "support/tempdir.h"

namespace zel {
namespace {

constexpr const char* kErrorLine = "One or more imputs contain an error 12/13/2026  9:05 AM";

std::string crlf(const std::vector<std::string>& lines) {
  return test::crlfText(lines);
}

struct BatchRunTest : test::AppFolderTest {
  test::TempDir folder;

  void SetUp() override {
    session.options.integrityCheckOn = false;
    test::writeSmallInstall(app);
    session.modelOverride = test::writeStagedModel(app);
  }

  void plan(const std::string& name, const std::string& owner = "Ann Owner") {
    test::writePlanFile(folder.file(name), test::batchPlan(owner));
  }
  int modelRuns() const { return test::stagedModelRuns(app); }
};

TEST_F(BatchRunTest, ThreePlansAndTwoOtherFilesEachReportedBesideItself) {
  plan("a.zel", "Ann");
  folder.write("b.txt", "notes");
  plan("c.zel", "Cy");
  plan("d.zel", "Di");
  folder.write("e.doc", "");
  const BatchResult r = runfolder(session, host, processes, folder.path(), {}, clock);
  EXPECT_EQ(r.count, 5);
  EXPECT_EQ(r.plans, 3);
  EXPECT_EQ(r.reports, 3);
  EXPECT_FALSE(r.cancelled);
  EXPECT_EQ(modelRuns(), 3);
  for (auto [out, owner] : {std::pair{"a.out", "Ann"}, {"c.out", "Cy"}, {"d.out", "Di"}}) {
    const std::string report = folder.read(out);
    EXPECT_EQ(report.rfind("Created 12/13/2026  9:05:07 AM  by ZEL Calculator", 0), 0U) << out;
    EXPECT_NE(report.find("\r\nField Owner: " + std::string(owner) + "\r\n"), std::string::npos);
    // Outside bin the report has no verdict: it ends with the line of 30 blanks.
    EXPECT_EQ(report.substr(report.size() - 32), std::string(30, ' ') + "\r\n") << out;
  }
  EXPECT_FALSE(folder.exists("b.out"));
  // Only the batch's own texts: the writers run quietly, the saved text comes back.
  const std::vector<std::string> statuses = {"Ready",
                                             "Processing file 1 of 5",
                                             "Processing file 2 of 5",
                                             "Processing file 2 of 5",
                                             "Processing file 3 of 5",
                                             "Processing file 3 of 5",
                                             "Processing file 4 of 5",
                                             "Processing file 5 of 5"};
  EXPECT_EQ(host.statuses, statuses);
  ASSERT_EQ(host.messages.size(), 1U);
  EXPECT_EQ(host.messages[0].text, "Batch Run Complete");
  EXPECT_EQ(host.messages[0].icon, Icon::None);
  EXPECT_EQ(host.messages[0].title, "");
  // The plan of the last file processed stays.
  EXPECT_EQ(session.plan.Owner, "Di");
  EXPECT_GE(host.planChanges, 3);
}

TEST_F(BatchRunTest, UpperCaseExtensionIsSkippedAndOldReportsAreReplaced) {
  plan("a.ZEL");
  plan("b.zel");
  folder.write("b.out", "old report");
  const BatchResult r = runfolder(session, host, processes, folder.path() + "/", {}, clock);
  EXPECT_EQ(r.count, 3);
  EXPECT_EQ(r.plans, 1);
  EXPECT_EQ(modelRuns(), 1);
  EXPECT_FALSE(folder.exists("a.out"));
  EXPECT_EQ(folder.read("b.out").rfind("Created ", 0), 0U);
  EXPECT_EQ(host.statuses.back(), "Processing file 3 of 3");
}

TEST_F(BatchRunTest, AProblemGivesTheTwoLineFileAndNoModelRunWhateverFC) {
  for (int fc : {1, 0}) {
    SCOPED_TRACE(fc);
    session.options.inputChecksOn = fc;
    plan("a.zel", "");
    folder.write("a.out", "an older report that is longer than the error file");
    Plan yg = test::batchPlan();
    yg.YG = "13";
    test::writePlanFile(folder.file("b.zel"), yg);
    const BatchResult r = runfolder(session, host, processes, folder.path(), {}, clock);
    EXPECT_EQ(r.errorFiles, 2);
    EXPECT_EQ(folder.read("a.out"), crlf({kErrorLine, "Owner Name Required"}));
    EXPECT_EQ(folder.read("b.out"), crlf({kErrorLine, "Yield Goal is unrealistic"}));
    EXPECT_EQ(modelRuns(), 0);
    EXPECT_EQ(host.messageTexts().back(), "Batch Run Complete");
  }
  EXPECT_EQ(host.messages.size(), 2U);
}

TEST_F(BatchRunTest, BlankMonthEntriesAreEmptiedAndThePlanRuns) {
  Plan p = test::batchPlan();
  p.months[7].CN = "  ";
  test::writePlanFile(folder.file("a.zel"), p);
  runfolder(session, host, processes, folder.path(), {}, clock);
  EXPECT_EQ(session.plan.months[7].CN, "");
  EXPECT_EQ(modelRuns(), 1);
}

TEST_F(BatchRunTest, Version1PlanRunsWithItsConvertedSoilTestPhosphorus) {
  Plan old = test::batchPlan();
  old.STP = "50";
  old.Soil = "BATES";
  test::writeVersion1PlanFile(folder.file("old.zel"), old);
  runfolder(session, host, processes, folder.path(), {}, clock);
  EXPECT_EQ(session.plan.STP, "37.5009375234381");
  const std::string report = folder.read("old.out");
  EXPECT_NE(report.find("\r\nSoil Test P (ppm): 37.5009375234381\r\n"), std::string::npos);
  EXPECT_NE(report.find("\r\nSoil Type:      BATES  Hydrologic Group C\r\n"), std::string::npos);
  // Nothing is asked or told but the end.
  EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"Batch Run Complete"});
}

TEST_F(BatchRunTest, HighDetailOutputWritesTheDetailedReport) {
  session.options.highDetailOutput = true;
  plan("a.zel");
  runfolder(session, host, processes, folder.path(), {}, clock);
  EXPECT_EQ(folder.read("a.out").rfind("Created ", 0), 0U);
  // Only the detailed report writes the monthly table.
  EXPECT_TRUE(app.exists("monthly.txt"));
}

TEST_F(BatchRunTest, EmptyFolderEndsAtOnce) {
  const BatchResult r = runfolder(session, host, processes, folder.path(), {}, clock);
  EXPECT_EQ(r.count, 0);
  EXPECT_TRUE(host.statuses.empty());
  EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"Batch Run Complete"});
}

TEST_F(BatchRunTest, AFolderThatCannotBeReadIsTold) {
  const BatchResult r = runfolder(session, host, processes, folder.file("missing"), {}, clock);
  EXPECT_FALSE(r.folderRead);
  ASSERT_EQ(host.messages.size(), 1U);
  EXPECT_EQ(host.messages[0].text, "The folder " + folder.file("missing") + " cannot be read.");
  EXPECT_EQ(host.messages[0].icon, Icon::Critical);
}

TEST_F(BatchRunTest, AFileThatIsNoPlanGetsAnErrorFileNamingTheProblem) {
  folder.write("short.zel", crlf({"Ann", "Pat"}));
  plan("z.zel", "Zed");
  const BatchResult r = runfolder(session, host, processes, folder.path(), {}, clock);
  EXPECT_EQ(folder.read("short.out"),
            crlf({kErrorLine,
                  "The plan file cannot be loaded: the file ends after line 2, before line 93 of "
                  "a plan"}));
  EXPECT_EQ(r.errorFiles, 1);
  EXPECT_EQ(r.reports, 1);
}

TEST_F(BatchRunTest, FailedIntegrityCheckWritesNothingAndRestoresTheStatus) {
  session.options.integrityCheckOn = true;  // the temporary install has no CHK
  host.setStatus("Before the batch");
  plan("a.zel");
  plan("b.zel");
  const BatchResult r = runfolder(session, host, processes, folder.path(), {}, clock);
  EXPECT_EQ(r.reports, 0);
  EXPECT_FALSE(folder.exists("a.out"));
  EXPECT_FALSE(folder.exists("b.out"));
  EXPECT_EQ(modelRuns(), 0);
  const auto texts = host.messageTexts();
  ASSERT_EQ(texts.size(), 3U);
  EXPECT_NE(texts[0].find(" ZEL Calculator files have been tampered with"), std::string::npos);
  EXPECT_EQ(texts[2], "Batch Run Complete");
  // The integrity check's own text is undone before the progress text.
  const auto& s = host.statuses;
  ASSERT_GE(s.size(), 4U);
  EXPECT_EQ(s[2], "Before the batch");
  EXPECT_EQ(s[3], "Processing file 1 of 2");
}

TEST_F(BatchRunTest, AStoppedWriterWritesNothingAndTheBatchGoesOn) {
  std::filesystem::remove(app.file("soils/soilindex.txt"));
  plan("a.zel");
  plan("b.zel");
  const BatchResult r = runfolder(session, host, processes, folder.path(), {}, clock);
  EXPECT_EQ(r.plans, 2);
  EXPECT_EQ(r.reports, 0);
  EXPECT_EQ(modelRuns(), 0);
  EXPECT_FALSE(folder.exists("a.out"));
  ASSERT_EQ(host.messages.size(), 3U);
  EXPECT_EQ(host.messages[0].icon, Icon::Critical);
  EXPECT_EQ(host.messages[2].text, "Batch Run Complete");
}

TEST_F(BatchRunTest, ProgressHooksSeeEveryNameAndCanStopAfterTheCurrentPlan) {
  plan("a.zel");
  plan("b.zel");
  plan("c.zel");
  std::vector<std::string> seen;
  BatchProgress progress;
  progress.starting = [&](int n, int count, const std::string& name) {
    seen.push_back(std::to_string(n) + "/" + std::to_string(count) + " " + name);
    return n < 2;
  };
  progress.finished = [&](int n, int count) {
    seen.push_back("done " + std::to_string(n) + "/" + std::to_string(count) + " after " +
                   host.status());
  };
  const BatchResult r = runfolder(session, host, processes, folder.path(), progress, clock);
  EXPECT_TRUE(r.cancelled);
  EXPECT_EQ(seen, (std::vector<std::string>{"1/3 " + folder.file("a.zel"),
                                            "done 1/3 after Processing file 1 of 3",
                                            "2/3 " + folder.file("b.zel")}));
  EXPECT_TRUE(folder.exists("a.out"));
  EXPECT_FALSE(folder.exists("b.out"));
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(BatchRunTest, GivingUpTheWaitForAnotherRunStopsTheBatch) {
  plan("a.zel");
  plan("b.zel");
  BinLock other;
  ASSERT_TRUE(other.tryAcquire(session.bin()));
  host.waitPolls = 2;
  const BatchResult r = runfolder(session, host, processes, folder.path(), {}, clock);
  EXPECT_TRUE(r.cancelled);
  EXPECT_EQ(modelRuns(), 0);
  EXPECT_FALSE(folder.exists("a.out"));
  EXPECT_EQ(host.statuses.back(), "Processing file 1 of 2");
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(BatchRunTest, TheCommandRunsTheFolderOfTheChosenFile) {
  plan("a.zel");
  plan("b.zel");
  EXPECT_FALSE(batchcommand(session, host, processes).has_value());
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(host.statuses.empty());

  host.fileChoices.push_back(folder.file("b.zel"));
  auto r = batchcommand(session, host, processes);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->reports, 2);
  EXPECT_EQ(host.fileDialogTitles,
            std::vector<std::string>(2, "Select a .ZEL file in the directory you wish to process"));
}

TEST_F(BatchRunTest, OnlyTheFirst5000NamesAreListed) {
  for (int i = 0; i <= 5000; ++i) folder.write("f" + std::to_string(10000 + i), "");
  const BatchResult r = runfolder(session, host, processes, folder.path(), {}, clock);
  EXPECT_EQ(r.count, 5000);
  ASSERT_EQ(host.messages.size(), 2U);
  EXPECT_EQ(host.messages[0].text,
            "The folder holds 5001 files; only the first 5000 by name are processed.");
  EXPECT_EQ(host.messages[0].icon, Icon::Exclamation);
  EXPECT_EQ(host.statuses.back(), "Processing file 5000 of 5000");
}

}  // namespace
}  // namespace zel
