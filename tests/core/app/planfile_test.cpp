#include "core/app/planfile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "core/base/textfile.h"
#include "support/fakehost.h"
#include "support/fiforescue.h"
#include "support/tempdir.h"

namespace zel {
namespace {

Plan filledPlan() {
  Plan p;
  p.Owner = "José Müller";
  p.planmaker = "A. Planner";
  p.field = "North 40, by the creek";
  p.mydate = "04/01/2026";
  p.Area = "40";
  p.slope = "5";
  p.SL = "200";
  p.Soil = "NfC  NIXA";
  p.Forage = "Warm";
  p.STP = "120";
  p.MINF = "1000";
  p.YG = "4";
  p.E = "391234";
  p.N = "4012345";
  p.Datum = "UTM 83";
  p.ALLP = "2.5";
  for (std::size_t m = 0; m < 12; ++m) {
    auto& r = p.months[m];
    r.hay = m % 3 == 0 ? 1 : 0;
    r.GR = std::to_string(m) + ".5";
    r.LN = m == 3 ? "60" : "";
    r.LP = m == 3 ? "61" : "";
    r.CN = m == 5 ? " 20 " : "";
    r.CP = m == 5 ? "0" : "";
  }
  return p;
}

// A version 1.X file: 93 lines, the old soil text, STP in lb/acre, a 1 on line 11.
std::vector<std::string> version1Lines(const std::string& stp) {
  auto lines = planFileLines(filledPlan(), "old status");
  lines.resize(93);
  lines[7] = "ALLEGHENY";
  lines[9] = stp;
  lines[10] = "1";
  return lines;
}

TEST(PlanFile, SaveAndLoadRestoreEveryFieldButStatus) {
  test::TempDir dir;
  test::FakeHost host;
  Plan saved = filledPlan();
  ASSERT_TRUE(saveplan(saved, "All entries ok", dir.file("north40.zel"), nullptr));
  const std::string bytes = dir.read("north40.zel");
  EXPECT_EQ(bytes.substr(0, 13), "Jos\xE9 M\xFCller\r\n");
  EXPECT_EQ(bytes.substr(bytes.size() - 14), "Version 2.0 \r\n");

  // The allocation the file carries replaces the one on the window.
  Session s;
  s.plan.ALLP = "9";
  ASSERT_TRUE(loadplan(s, host, dir.file("north40.zel")));
  EXPECT_EQ(s.plan, saved);
  EXPECT_EQ(host.status(), "Load Complete Version 2.0 ---");
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(host.planChanges, 1);
}

// Line 14 carries the allocation the plan was saved with. Loading takes it
// when it is a number above 0, so one field's plan is never judged against
// another's allocation; anything else keeps the current one. An allocation
// the session was given (zel-cli --allocation) stands whatever the file says.
TEST(PlanFile, LoadingTakesAPositiveAllocationFromLine14) {
  test::TempDir dir;
  struct Case {
    std::string line14;
    std::string loaded;
  };
  const std::vector<Case> cases = {
      {"2.5", "2.5"}, {" 4 ", " 4 "}, {"1e3", "1e3"}, {"5000", "5000"},  // the checks refuse it
      {"0", "9"},     {"-3", "9"},    {"", "9"},      {"abc", "9"},     {"1e400", "9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line14);
    auto lines = planFileLines(filledPlan(), "status");
    lines[13] = c.line14;
    ASSERT_TRUE(writeTextFile(dir.file("p.zel"), lines));
    for (bool batch : {false, true}) {
      Session s;
      s.plan.ALLP = "9";
      test::FakeHost host;
      ASSERT_TRUE(batch ? loadBatchPlan(s, dir.file("p.zel"), nullptr)
                        : loadplan(s, host, dir.file("p.zel")));
      EXPECT_EQ(s.plan.ALLP, c.loaded);
      s.allocationGiven = "7";
      ASSERT_TRUE(batch ? loadBatchPlan(s, dir.file("p.zel"), nullptr)
                        : loadplan(s, host, dir.file("p.zel")));
      EXPECT_EQ(s.plan.ALLP, "7");
    }
  }
  // A version 1.X file carries its line 14 the same way.
  auto old = version1Lines("100");
  old[13] = "3";
  ASSERT_TRUE(writeTextFile(dir.file("old.zel"), old));
  Session s;
  test::FakeHost host;
  ASSERT_TRUE(loadplan(s, host, dir.file("old.zel")));
  EXPECT_EQ(s.plan.ALLP, "3");
}

TEST(PlanFile, LayoutOfTheLines) {
  auto lines = planFileLines(filledPlan(), "Ready");
  ASSERT_EQ(lines.size(), 94U);
  EXPECT_EQ(lines[7], "NfC  NIXA");
  EXPECT_EQ(lines[10], "");
  EXPECT_EQ(lines[11], "");
  EXPECT_EQ(lines[13], "2.5");
  EXPECT_EQ(lines[14], "Ready");
  EXPECT_EQ(lines[15], "1");                 // January hay
  EXPECT_EQ(lines[16], "0.5");               // January stocking rate
  EXPECT_EQ(lines[15 + 6 * 5 + 4], " 20 ");  // June commercial N
  EXPECT_EQ(lines[87], "4");
  EXPECT_EQ(lines[88], "");
  EXPECT_EQ(lines[89], "");
  EXPECT_EQ(lines[92], "UTM 83");
}

TEST(PlanFile, PlaceholdersAndOddHayValues) {
  Plan p;  // defaults: "Choose a Soil" and friends
  auto lines = planFileLines(p, "Ready");
  EXPECT_EQ(lines[7], "Choose a Soil");
  lines[15] = "2";
  lines[21] = "-1";
  lines[27] = "0";
  std::string error;
  auto parsed = parsePlanLines(lines, Plan{}, PlanLoadMode::Interactive, &error);
  ASSERT_TRUE(parsed) << error;
  EXPECT_EQ(parsed->plan.Soil, "Choose a Soil");
  EXPECT_EQ(parsed->plan.months[0].hay, 1);
  EXPECT_EQ(parsed->plan.months[1].hay, 1);
  EXPECT_EQ(parsed->plan.months[2].hay, 0);
}

TEST(PlanFile, ExtensionRule) {
  const std::pair<const char*, const char*> cases[] = {{"north40", "north40.zel"},
                                                       {"north40.ZEL", "north40.ZEL"},
                                                       {"north40.zel", "north40.zel"},
                                                       {"north40.Zel", "north40.Zel.zel"},
                                                       {"/p/a.b/north40", "/p/a.b/north40.zel"},
                                                       {"zel", "zel.zel"}};
  for (const auto& [in, out] : cases) EXPECT_EQ(withZelExtension(in), out);
}

TEST(PlanFile, GetFolder) {
  EXPECT_EQ(getfolder("/home/p/plans/a.zel"), "/home/p/plans/");
  EXPECT_EQ(getfolder("C:\\zel\\plans\\a.zel"), "C:\\zel\\plans\\");
  EXPECT_EQ(getfolder("a.zel"), "");
}

TEST(PlanFile, Version1IsConvertedInteractively) {
  struct Case {
    const char* stp;
    const char* interactive;
    const char* batch;
  };
  const Case cases[] = {{"100", "75", "75.0018750468762"},
                        {"50", "38", "37.5009375234381"},
                        {" 4 ", "3", "3.00007500187505"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stp);
    test::TempDir dir;
    ASSERT_TRUE(writeTextFile(dir.file("old.zel"), version1Lines(c.stp)));
    test::FakeHost host;
    Session s;
    ASSERT_TRUE(loadplan(s, host, dir.file("old.zel")));
    EXPECT_EQ(s.plan.STP, c.interactive);
    EXPECT_EQ(s.plan.Soil, "     ALLEGHENY");
    ASSERT_EQ(host.messages.size(), 1U);
    EXPECT_EQ(host.messages[0].text,
              "STP Changed from lb/acre (0-4in) to ppm as used in Version 2.0");
    EXPECT_EQ(host.status(),
              "Load Complete Version 1.X--- STP Changed from lb/acre (0-4in) to ppm as used in "
              "Version 2.0");

    Session b;
    std::string error;
    ASSERT_TRUE(loadBatchPlan(b, dir.file("old.zel"), &error)) << error;
    EXPECT_EQ(b.plan.STP, c.batch);
    EXPECT_EQ(b.plan.Soil, "     ALLEGHENY");
  }
}

TEST(PlanFile, LinesAfterTheLastAreIgnored) {
  auto lines = planFileLines(filledPlan(), "x");
  lines.push_back("extra");
  lines.push_back("more");
  auto parsed = parsePlanLines(lines, Plan{}, PlanLoadMode::Interactive, nullptr);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->versionText, "Version 2.0 ");
}

TEST(PlanFile, EveryFailureLeavesThePlanUntouched) {
  auto shortFile = planFileLines(filledPlan(), "x");
  shortFile.resize(93);  // a current file without its version line
  auto badHay = planFileLines(filledPlan(), "x");
  badHay[21] = "yes";
  auto badStp = version1Lines("lots");
  auto tiny = std::vector<std::string>{"Owner", "Dev"};
  const std::pair<std::vector<std::string>, const char*> cases[] = {{shortFile, "version line 94"},
                                                                    {badHay, "line 22"},
                                                                    {badStp, "line 10"},
                                                                    {tiny, "before line 93"}};
  for (const auto& [lines, where] : cases) {
    SCOPED_TRACE(where);
    test::TempDir dir;
    ASSERT_TRUE(writeTextFile(dir.file("bad.zel"), lines));
    test::FakeHost host;
    Session s;
    s.plan.Owner = "kept";
    const Plan before = s.plan;
    EXPECT_FALSE(loadplan(s, host, dir.file("bad.zel")));
    EXPECT_EQ(s.plan, before);
    ASSERT_EQ(host.messages.size(), 1U);
    EXPECT_EQ(host.messages[0].icon, Icon::Critical);
    EXPECT_NE(host.messages[0].text.find(dir.file("bad.zel")), std::string::npos);
    EXPECT_NE(host.messages[0].text.find(where), std::string::npos);
    EXPECT_EQ(host.status(), "Ready");
    std::string error;
    EXPECT_FALSE(loadBatchPlan(s, dir.file("bad.zel"), &error));
    EXPECT_EQ(s.plan, before);
  }
  test::FakeHost host;
  Session s;
  EXPECT_FALSE(loadplan(s, host, "/nonexistent/plan.zel"));
  EXPECT_NE(host.messages.at(0).text.find("/nonexistent/plan.zel"), std::string::npos);
}

TEST(PlanFile, SaveCommandAsksBeforeReplacingAndReportsTheName) {
  test::TempAppDir app;
  Session s;
  s.appDir = app.path();
  s.plan = filledPlan();
  test::FakeHost host;
  host.setStatus("All entries ok");
  app.write("plans/north40.zel", "earlier");
  // First answer No: the dialog comes back; then a new name is chosen.
  host.fileChoices = {app.file("plans/north40"), app.file("plans/south")};
  host.replies = {Reply::No};
  saveCommand(s, host);
  EXPECT_EQ(app.read("plans/north40.zel"), "earlier");
  ASSERT_EQ(host.messages.size(), 2U);
  EXPECT_EQ(host.messages[0].text, "Replace existing file?");
  EXPECT_EQ(host.messages[0].title, "Confirm File Replace");
  EXPECT_EQ(host.messages[0].icon, Icon::Exclamation);
  EXPECT_EQ(host.messages[0].buttons, Buttons::YesNo);
  EXPECT_EQ(host.messages[1].text, "Data Saved to " + app.file("plans/south.zel"));
  EXPECT_EQ(host.status(), "Save Complete");
  auto lines = readTextLines(app.file("plans/south.zel"));
  ASSERT_TRUE(lines);
  EXPECT_EQ((*lines)[14], "All entries ok");

  host.fileChoices = {app.file("plans/north40.zel")};
  host.replies = {Reply::Yes};
  saveCommand(s, host);
  EXPECT_EQ(readTextLines(app.file("plans/north40.zel"))->at(0), "José Müller");
}

TEST(PlanFile, AFailedSaveKeepsTheEarlierFileAndSaysWhy) {
  test::TempAppDir app;
  Session s;
  s.appDir = app.path();
  test::FakeHost host;
  host.fileChoices = {app.file("missing-folder/x.zel")};
  saveCommand(s, host);
  ASSERT_EQ(host.messages.size(), 1U);
  EXPECT_EQ(host.messages[0].icon, Icon::Critical);
  EXPECT_EQ(host.status(), "Ready");

  app.write("plans/keep.zel", "earlier");
  std::string error;
  // A folder standing where the temporary file's rename must land makes the rename fail.
  EXPECT_TRUE(saveplan(s.plan, "x", app.file("plans/keep.zel"), &error));
  std::filesystem::create_directories(app.file("plans/dir.zel/inner"));
  EXPECT_FALSE(saveplan(s.plan, "x", app.file("plans/dir.zel"), &error));
  EXPECT_TRUE(std::filesystem::is_directory(app.file("plans/dir.zel/inner")));
}

TEST(PlanFile, CancellingADialogChangesNothing) {
  test::TempAppDir app;
  Session s;
  s.appDir = app.path();
  test::FakeHost host;
  saveCommand(s, host);
  loadCommand(s, host);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(host.statuses.empty());
  EXPECT_EQ(s.plan, Plan{});
}

TEST(PlanFile, Version1SoilTestPBeyondSinglePrecisionIsRefused) {
  for (const char* stp : {"1e40", "-1e39", "3.5e38"}) {
    SCOPED_TRACE(stp);
    test::TempDir dir;
    ASSERT_TRUE(writeTextFile(dir.file("old.zel"), version1Lines(stp)));
    test::FakeHost host;
    Session s;
    s.plan.STP = "unchanged";
    EXPECT_FALSE(loadplan(s, host, dir.file("old.zel")));
    EXPECT_EQ(s.plan.STP, "unchanged");
    ASSERT_EQ(host.messages.size(), 1U);
    EXPECT_EQ(host.messages[0].text, "The plan file " + dir.file("old.zel") +
                                         " cannot be loaded: line 10: the soil test phosphorus \"" +
                                         stp + "\" is too large");
    std::string error;
    EXPECT_FALSE(loadBatchPlan(s, dir.file("old.zel"), &error));
  }
}

// Every byte of a plan's text survives a load and a save, the five bytes
// undefined in Windows-1252 included.
TEST(PlanFile, UndefinedBytesSurviveLoadAndSave) {
  test::TempDir dir;
  auto lines = planFileLines(filledPlan(), "x");
  lines[0] = "Owner \x81\x8D\x8F\x90\x9D end";
  lines[2] = "Field \xE9\x80";
  std::string bytes;
  for (const auto& l : lines) bytes += l + "\r\n";
  dir.write("in.zel", bytes);
  test::FakeHost host;
  Session s;
  ASSERT_TRUE(loadplan(s, host, dir.file("in.zel")));
  ASSERT_TRUE(saveplan(s.plan, "x", dir.file("out.zel"), nullptr));
  EXPECT_EQ(dir.read("out.zel").substr(0, 30), bytes.substr(0, 30));
  EXPECT_EQ(readTextLines(dir.file("out.zel"))->at(0), fromCp1252(lines[0]));
}

// Saving over a read-only plan file is refused with the reason and keeps the
// file; a writable one is replaced keeping its mode.
TEST(PlanFile, SavingOverAReadOnlyFileIsRefused) {
  namespace fs = std::filesystem;
  test::TempAppDir app;
  Session s;
  s.appDir = app.path();
  s.plan = filledPlan();
  app.write("plans/mine.zel", "earlier");
  fs::permissions(app.file("plans/mine.zel"), fs::perms::owner_read | fs::perms::owner_write);
  app.write("plans/locked.zel", "locked");
  fs::permissions(app.file("plans/locked.zel"), fs::perms::owner_read | fs::perms::group_read);
  test::FakeHost host;
  host.fileChoices = {app.file("plans/locked.zel"), app.file("plans/mine.zel")};
  host.replies = {Reply::Yes, Reply::Yes};
  saveCommand(s, host);
  ASSERT_EQ(host.messages.size(), 2U);
  EXPECT_EQ(host.messages[1].text, "The plan could not be saved: " + app.file("plans/locked.zel") +
                                       ": the file is read-only");
  EXPECT_EQ(host.messages[1].icon, Icon::Critical);
  EXPECT_EQ(app.read("plans/locked.zel"), "locked");
  EXPECT_EQ(fs::status(app.file("plans/locked.zel")).permissions(),
            fs::perms::owner_read | fs::perms::group_read);
  saveCommand(s, host);
  EXPECT_EQ(readTextLines(app.file("plans/mine.zel"))->at(0), "José Müller");
  EXPECT_EQ(fs::status(app.file("plans/mine.zel")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST(PlanFile, AFifoNamedLikeAPlanIsNoPlan) {
  test::TempDir dir;
  ASSERT_EQ(::mkfifo(dir.file("pipe.zel").c_str(), 0644), 0);
  test::FifoRescue rescue(dir.file("pipe.zel"));
  test::FakeHost host;
  Session s;
  EXPECT_FALSE(loadplan(s, host, dir.file("pipe.zel")));
  EXPECT_FALSE(rescue.finish()) << "the load waited for a writer";
  EXPECT_EQ(host.messageTexts(),
            std::vector<std::string>{"The plan file " + dir.file("pipe.zel") +
                                     " cannot be loaded: the file cannot be opened"});
}

}  // namespace
}  // namespace zel
