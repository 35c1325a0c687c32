#include "core/swatin/writeinputs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/run/pipeline.h"
#include "support/appfolder.h"
#include "support/fakehost.h"
#include "support/fakeprocesses.h"
#include "support/smallinstall.h"

namespace zel {
namespace {

const std::vector<std::string> kGenerated = {"000010001.hru", "000010001.chm", "000010001.mgt"};
const std::vector<std::string> kWriterStatuses = {"Selecting dataset", "Writing Soil",
                                                  "Writing Topography", "Writing Soil Chemistry",
                                                  "Writing Management"};

struct WriteInputsTest : test::AppFolderTest {
  void SetUp() override {
    test::writeSmallInstall(app);
    session.plan = test::writablePlan();
    session.options.integrityCheckOn = false;
    session.options.inputChecksOn = false;
  }
};

TEST_F(WriteInputsTest, WritesTheWholeSetInOrder) {
  ASSERT_TRUE(writeModelInputs(session, host, clock, record, true));
  EXPECT_EQ(host.statuses, kWriterStatuses);
  EXPECT_TRUE(host.messages.empty());
  for (const char* name : {"000010001.hru", "000010001.chm", "000010001.mgt", "000010001.sol",
                           "Basins.BSN", "Basins.cod", "PCP.PCP", "TMP.TMP"})
    EXPECT_TRUE(app.exists(std::string("bin/") + name)) << name;
  EXPECT_EQ(app.read("bin/000010001.sol"), "soil profile NIXA\r\n");
  const std::string basin = app.read("bin/Basins.BSN");
  EXPECT_NE(basin.find("\r\n           0.162    | Modified"), std::string::npos);
  EXPECT_NE(basin.find("ZEL.BSN line 10\r\n"), std::string::npos);
  EXPECT_EQ(record.curveNumberText, "53");
}

TEST_F(WriteInputsTest, BatchFormShowsNoStatus) {
  ASSERT_TRUE(writeModelInputs(session, host, clock, record, false));
  EXPECT_TRUE(host.statuses.empty());
  EXPECT_TRUE(app.exists("bin/000010001.mgt"));
}

TEST_F(WriteInputsTest, ScenarioAndSoilFileErrorsLetTheRunGoOn) {
  std::remove(app.file("bin/radidavo.PCP").c_str());
  app.write("bin/Basins.BSN", test::crlfText({"old title", "old area", "kept"}));
  session.plan.Soil = "Choose a Soil";
  ASSERT_TRUE(writeModelInputs(session, host, clock, record, true));
  EXPECT_EQ(host.messageTexts(), (std::vector<std::string>{"Scenario File Error", "Soil File Error",
                                                           "Hygroup for soil not found."}));
  EXPECT_NE(app.read("bin/Basins.BSN").find("\r\nkept\r\n"), std::string::npos);
  for (const auto& name : kGenerated) EXPECT_TRUE(app.exists("bin/" + name)) << name;
}

struct Stop {
  const char* what;
  std::function<void(Session&, const test::TempAppDir&)> spoil;
  const char* named;   // the error box names this
  bool datasetCopied;  // the stop comes after the dataset copies
};

TEST_F(WriteInputsTest, OpenPointsStopBeforeAnyGeneratedFile) {
  const Stop stops[] = {
      {"SL", [](Session& s, const test::TempAppDir&) { s.plan.SL = "long"; }, "SL", false},
      {"slope", [](Session& s, const test::TempAppDir&) { s.plan.slope = ""; }, "slope", false},
      {"STP", [](Session& s, const test::TempAppDir&) { s.plan.STP = "n/a"; }, "STP", false},
      {"MINF", [](Session& s, const test::TempAppDir&) { s.plan.MINF = "none"; }, "MINF", false},
      {"month", [](Session& s, const test::TempAppDir&) { s.plan.months[9].LN = "?"; }, "LN",
       false},
      {"forage", [](Session& s, const test::TempAppDir&) { s.plan.Forage = "Choose"; }, "Forage",
       false},
      {"soil index",
       [](Session&, const test::TempAppDir& a) {
         std::remove(a.file("soils/soilindex.txt").c_str());
       },
       "soilindex.txt", false},
      {"no basin file",
       [](Session& s, const test::TempAppDir&) { s.options.CalType = "none of them"; },
       "Basins.BSN", true},
      {"basin copy missing",
       [](Session&, const test::TempAppDir& a) { std::remove(a.file("bin/ZEL.BSN").c_str()); },
       "Basins.BSN", true},
      {"short basin",
       [](Session&, const test::TempAppDir& a) { a.write("bin/ZEL.BSN", "one line\r\n"); },
       "Basins.BSN", true},
      {"long basin",
       [](Session&, const test::TempAppDir& a) {
         std::string text;
         for (int i = 0; i < 51; ++i) text += "line\r\n";
         a.write("bin/ZEL.BSN", text);
       },
       "Basins.BSN", true},
  };
  for (const auto& stop : stops) {
    test::TempAppDir fresh;
    test::writeSmallInstall(fresh);
    Session s = session;
    s.appDir = fresh.path();
    stop.spoil(s, fresh);
    test::FakeHost h;
    EXPECT_FALSE(writeModelInputs(s, h, clock, record, true)) << stop.what;
    // A missing calibration copy is told first ("Scenario File Error"), then the stop.
    ASSERT_EQ(h.messages.size(), stop.what == std::string("basin copy missing") ? 2U : 1U)
        << stop.what;
    EXPECT_EQ(h.messages.back().icon, Icon::Critical) << stop.what;
    EXPECT_NE(h.messages.back().text.find(stop.named), std::string::npos) << h.messages.back().text;
    for (const auto& name : kGenerated) EXPECT_FALSE(fresh.exists("bin/" + name)) << stop.what;
    EXPECT_FALSE(fresh.exists("bin/000010001.sol")) << stop.what;
    EXPECT_EQ(fresh.exists("bin/Basins.cod"), stop.datasetCopied) << stop.what;
  }
}

TEST_F(WriteInputsTest, RunStopsBeforeTheModelWhenAWriterStops) {
  session.plan.MINF = "plenty";
  RunResult r = runswat(session, host, processes, {}, clock);
  EXPECT_TRUE(r.writersFailed);
  EXPECT_FALSE(r.modelStarted);
  EXPECT_FALSE(r.reportWritten);
  EXPECT_TRUE(processes.requests.empty());
  ASSERT_EQ(host.messages.size(), 1U);
  EXPECT_EQ(host.messages[0].icon, Icon::Critical);
}

TEST_F(WriteInputsTest, RunAnnouncesEachStepThenStartsTheModel) {
  processes.onRun = [](const ProcessRequest&) { return test::FakeProcesses::succeeded(); };
  RunResult r = runswat(session, host, processes, {}, clock);
  EXPECT_FALSE(r.writersFailed);
  EXPECT_TRUE(r.modelStarted);
  std::vector<std::string> expected = kWriterStatuses;
  expected.push_back("Wait one Moment, SWAT Running");
  expected.push_back("Run Complete");
  EXPECT_EQ(host.statuses, expected);
  EXPECT_TRUE(app.exists("bin/000010001.mgt"));
}

}  // namespace
}  // namespace zel
