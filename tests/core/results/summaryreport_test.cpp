#include "core/results/summaryreport.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/results/reportfixture.h"
#include "core/results/swatoutput.h"

namespace zel {
namespace {

using SummaryReportTest = test::ReportFixture;

// Feb–Dec of the fixture: no hay, empty management fields, the same means.
std::string quietMonth(const std::string& name) {
  return name + "    " + " " + "     " + "0.0" + "  " + "  0" + " " + "  0" + "    " + "  0" + " " +
         "  0" + "  " + "  1.00" + " " + "  0.10" + "  " + "  0.446" + "   " + "  0.78" + "      " +
         "  1.34" + " ";
}

TEST_F(SummaryReportTest, TheWholeReportInBin) {
  ReportFigures f;
  ASSERT_TRUE(summaryreport(session, host, clock, record, reportPath(), &f));
  std::vector<std::string> expected = {
      "Created 12/13/2026  9:05:07 AM  by ZEL Calculator Version 2.0 ",
      "",
      "Field Owner: Ann Owner",
      "Plan Developer: Pat Planner",
      "Field Description: North 40",
      "Plan Date: 03/01/2026",
      "Field Area (acres): 40",
      "Field Slope (%): 3",
      "Soil Type: BaB  BATES  Hydrologic Group B",
      "Curve Number: 74",
      "Forage Type: Cool",
      "Soil Test P (ppm): 120",
      "Minimum Standing Forage (lb/acre): 1500",
      "Forage Yield Goal (ton/acre): 3",
      "UTM Coordinates: 400000E 4000000N UTM 83",
      "Allowed P Allocation (lb/acre/year): 2.00",
      "Hay Harvested (ton/acre/year): 2.7",
      "",
      "",
      "Month Hay Stocking  Litter  Commercial Precip Runoff Sediment   Total     Available ",
      "            Rate    N  P2O5   N  P2O5                         Phosphorus    Forage  ",
      "          (AU/acre) ----(Lb/acre)----   (in)   (in)  (t/acre) (lb/acre) (Dry ton/acre)  ",
      "",
      "Jan    X     1.5  100  50     30  20    1.00   0.10    0.446     0.78        1.34 ",
      " ",
  };
  for (const char* m :
       {"Feb", "Mar", "Apr", "May", "Jun", "Jly", "Aug", "Sep", "Oct", "Nov", "Dec"}) {
    expected.push_back(quietMonth(m));
    expected.push_back(" ");
  }
  expected.insert(expected.end(),
                  {
                      std::string(84, '-'),
                      "Annual Totals     100  50     30  20   12.00   1.20    5.352     9.37 ",
                      " ",
                      std::string(30, ' '),
                      "WARNING: ZEL Calculator predicts this management scenario will exceed",
                      "the allowable phosphorus load by  368.3%",
                  });
  bool ended = true;
  EXPECT_EQ(linesOf(app.read("bin/output.txt"), &ended), expected);
  EXPECT_FALSE(ended);  // the verdict's line is the last and has no line end

  EXPECT_NEAR(f.totalP, 9.366, 1e-9);
  EXPECT_EQ(f.allocation, 2.0);
  EXPECT_NEAR(f.pct, 368.3, 1e-9);
  EXPECT_FALSE(f.incompleteRun);

  ASSERT_EQ(host.messages.size(), 2U);
  EXPECT_EQ(
      host.messages[0].text,
      "WARNING: Total P for this scenario is  9.37 lb/acre, P Allocation Exceeded by  368.3%");
  EXPECT_EQ(host.messages[0].icon, Icon::Exclamation);
  EXPECT_EQ(host.messages[0].buttons, Buttons::Ok);
  EXPECT_EQ(host.messages[0].title, "P Load Exceeded");
  EXPECT_EQ(host.messages[1].text, "Do you wish to see more detailed output?");
  EXPECT_EQ(host.messages[1].buttons, Buttons::YesNo);
  EXPECT_EQ(host.messages[1].title, "More Output?");
  EXPECT_EQ(record.reportToShow, "");  // answered No
}

TEST_F(SummaryReportTest, MonthRowColumns) {
  // Values that fill their masks show where every cell stands.
  session.plan.months[4] = MonthRow{1, "9.9", "999", "888", "777", "666"};
  auto rows = test::simulatedYears(test::kFewestYears, everyMonth());
  for (int y = 0; y < test::kFewestYears; ++y)
    rows[test::monthRowIndex(y, 5)] = test::SbsRow{5, 25375, 2537, 2240, 500, 300, 319, 29};
  writeModelOutput(rows);
  ASSERT_TRUE(summaryreport(session, host, clock, record, reportPath()));
  const std::string may = linesOf(app.read("bin/output.txt"))[23 + 2 * 4];
  EXPECT_EQ(may.size(), 82U);
  EXPECT_EQ(test::ReportFixture::columns(may, 1, 3), "May");
  EXPECT_EQ(may[7], 'X');  // column 8
  struct Cell {
    std::size_t first, last;
    std::string text;
  };
  const std::vector<Cell> cells = {
      {14, 16, "9.9"},    {19, 21, "999"},    {23, 25, "888"},    {30, 32, "777"},
      {34, 36, "666"},    {39, 44, "999.02"}, {46, 51, " 99.88"}, {54, 60, "999.040"},
      {64, 69, "998.15"}, {76, 81, "  9.70"},
  };
  for (const auto& c : cells) {
    EXPECT_EQ(columns(may, c.first, c.last), c.text) << c.first;
    // Blanks only between the cells.
    if (c.last < may.size()) {
      EXPECT_EQ(may[c.last], ' ') << c.last;
    }
  }
  const std::string jun = linesOf(app.read("bin/output.txt"))[23 + 2 * 5];
  EXPECT_EQ(jun[7], ' ');
}

TEST_F(SummaryReportTest, Verdicts) {
  struct Case {
    std::string allp;
    std::vector<test::SbsRow> januaryP;  // Sedp, Orgp, Solp sums for the year
    std::string line2;
    std::string box;
    Icon icon;
    std::string title;
    std::string line16;
  };
  auto year = [](double sedp) {
    auto rows = test::simulatedYears(test::kFewestYears, test::SbsRow{});
    rows[0].sedp = sedp * test::kFewestYears;  // the year's sum, once in the run's years
    return rows;
  };
  const std::vector<Case> cases = {
      // 250 × 0.892 is 223 exactly: Total P equal to the allocation meets it.
      {"223", year(250),
       "the allowable phosphorus P Load using only100.0% of the allocated amount.",
       "SUCCESS: Total P for this scenario is223.00 lb/acre, P Load at100.0% of the allocated "
       "amount.",
       Icon::Information, "Allocation met", "223.00"},
      {"2.00", year(2.8027), "the allowable phosphorus load by   25.0%",
       "WARNING: Total P for this scenario is  2.50 lb/acre, P Allocation Exceeded by   25.0%",
       Icon::Exclamation, "P Load Exceeded", "2.00"},
      {"2", year(0.5605),
       "the allowable phosphorus P Load using only 25.0% of the allocated amount.",
       "SUCCESS: Total P for this scenario is  0.50 lb/acre, P Load at 25.0% of the allocated "
       "amount.",
       Icon::Information, "Allocation met", "2.00"},
      // No allocation: compared with 0.0001 (as a single), so any loss exceeds it.
      {"0", year(2.8027), "the allowable phosphorus load by 2499908.5%",
       "WARNING: Total P for this scenario is  2.50 lb/acre, P Allocation Exceeded by 2499908.5%",
       Icon::Exclamation, "P Load Exceeded", "0.00"},
      {"-3", year(0), "the allowable phosphorus P Load using only  0.0% of the allocated amount.",
       "SUCCESS: Total P for this scenario is  0.00 lb/acre, P Load at  0.0% of the allocated "
       "amount.",
       Icon::Information, "Allocation met", "0.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.allp + " " + c.line2);
    session.plan.ALLP = c.allp;
    writeModelOutput(c.januaryP);
    host.messages.clear();
    ASSERT_TRUE(summaryreport(session, host, clock, record, reportPath()));
    auto lines = linesOf(app.read("bin/output.txt"));
    ASSERT_EQ(lines.size(), 53U);
    EXPECT_EQ(lines[15], "Allowed P Allocation (lb/acre/year): " + c.line16);
    EXPECT_EQ(lines[52], c.line2);
    EXPECT_EQ(lines[51].substr(0, 8), c.icon == Icon::Exclamation ? "WARNING:" : "Congratu");
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages[0].text, c.box);
    EXPECT_EQ(host.messages[0].icon, c.icon);
    EXPECT_EQ(host.messages[0].title, c.title);
  }
}

TEST_F(SummaryReportTest, OutsideBinTheReportEndsWithThirtyBlanksAndShowsNothing) {
  const std::string path = app.file("plans/field.out");
  ASSERT_TRUE(summaryreport(session, host, clock, record, path));
  const std::string bytes = app.read("plans/field.out");
  const std::string tail = " \r\n" + std::string(30, ' ') + "\r\n";
  EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
  EXPECT_EQ(linesOf(bytes).size(), 51U);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(record.reportToShow, "");
}

TEST_F(SummaryReportTest, BinIsBinHoweverThePathNamesIt) {
  std::filesystem::create_symlink(app.file("bin"), app.file("linked"));
  const std::vector<std::string> inBin = {app.file("bin/./output.txt"), app.file("bin//output.txt"),
                                          app.file("plans/../bin/output.txt"),
                                          app.file("linked/output.txt")};
  for (const auto& path : inBin) {
    SCOPED_TRACE(path);
    host.messages.clear();
    ASSERT_TRUE(summaryreport(session, host, clock, record, path));
    EXPECT_EQ(host.messages.size(), 2U);
  }
  host.messages.clear();
  ASSERT_TRUE(summaryreport(session, host, clock, record, app.file("bin2output.txt")));
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(SummaryReportTest, YesAsksForTheReportInTheTextEditor) {
  host.replies.push_back(Reply::Yes);
  ASSERT_TRUE(summaryreport(session, host, clock, record, reportPath()));
  EXPECT_EQ(record.reportToShow, reportPath());
  EXPECT_EQ(host.messages.size(), 2U);  // the verdict and the question; the caller opens it
}

TEST_F(SummaryReportTest, AnIncompleteRunLeavesTheEarlierReport) {
  app.write("bin/output.txt", "earlier");
  app.write("bin/basins.sbs", "short\r\n");
  ReportFigures f;
  EXPECT_FALSE(summaryreport(session, host, clock, record, reportPath(), &f));
  EXPECT_TRUE(f.incompleteRun);
  EXPECT_EQ(app.read("bin/output.txt"), "earlier");
  EXPECT_EQ(host.messageTexts(), std::vector<std::string>{kIncompleteRunMessage});
}

TEST_F(SummaryReportTest, NoHarvestAndNoGroup) {
  session.options.SIMTYPE = "Vezoz'i Vurav W";
  session.plan.Soil = "Zz   NOWHERE";
  ASSERT_TRUE(summaryreport(session, host, clock, record, app.file("out.txt")));
  auto lines = linesOf(app.read("out.txt"));
  EXPECT_EQ(lines[8], "Soil Type: Zz   NOWHERE  Hydrologic Group ");
  EXPECT_EQ(lines[16], "Hay Harvested (ton/acre/year): ?????");
  EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"Hygroup for soil not found."});
}

TEST_F(SummaryReportTest, AReportThatCannotBeWrittenIsTold) {
  ReportFigures f;
  EXPECT_FALSE(summaryreport(session, host, clock, record, app.file("missing/output.txt"), &f));
  EXPECT_FALSE(f.incompleteRun);
  ASSERT_EQ(host.messages.size(), 1U);
  EXPECT_EQ(host.messages[0].icon, Icon::Critical);
  EXPECT_NE(host.messages[0].text.find("missing/output.txt"), std::string::npos);
}

}  // namespace
}  // namespace zel
