#include "core/results/detailedreport.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/results/reportfixture.h"
#include "core/results/summaryreport.h"
#include "core/results/swatoutput.h"

namespace zel {
namespace {

using DetailedReportTest = test::ReportFixture;

TEST_F(DetailedReportTest, WhatDiffersFromTheSummary) {
  ReportFigures f;
  ASSERT_TRUE(detailedreport(session, host, clock, record, reportPath(), &f));
  bool ended = false;
  auto lines = linesOf(app.read("bin/output.txt"), &ended);
  EXPECT_TRUE(ended);
  ASSERT_EQ(lines.size(), 52U);
  EXPECT_EQ(lines[0], "Created 12/13/2026  9:05:07 AM  by ZEL Calculator Version 2.0 ");
  EXPECT_EQ(lines[2], "Field Owner: Ann Owner");
  EXPECT_EQ(lines[3], "Plan Maker: Pat Planner");
  EXPECT_EQ(lines[8], "Soil Type: BaB  BATES  Hydrologic Group B");
  EXPECT_EQ(lines[9], "Curve Number: 74");
  EXPECT_EQ(lines[15], "Allowed P Allocation (lb/acre/year): 2");
  EXPECT_EQ(lines[16], "Hay Harvested (ton/acre): 2.676");
  EXPECT_EQ(lines[19],
            "Month Hay Graze  Litter  Commercial Precip Runoff Sediment  Soluble   Organic    "
            "Sediment    Total    Available ");
  EXPECT_EQ(lines[20],
            "                 N  P2O5   N  P2O5                        Phosphorus Phosphorus "
            "Phosphorus Phosphorus   Forage  ");
  EXPECT_EQ(lines[21],
            "                 ----(Lb/acre)----   (in)   (in)  (t/acre) (lb/acre)  (lb/acre)  "
            "(lb/acre)  (lb/acre)(Dry ton/acre)  ");
  EXPECT_EQ(lines[22], "");
  EXPECT_EQ(lines[23], std::string("Jan    X  1.5 100  50     30  20    1.00   0.10    0.446") +
                           "     0.11      0.45       0.22       0.78        1.47 ");
  EXPECT_EQ(lines[24], " ");
  EXPECT_EQ(lines[25], std::string("Feb       0.0   0   0      0   0    1.00   0.10    0.446") +
                           "     0.11      0.45       0.22       0.78        1.47 ");
  EXPECT_EQ(lines[45], std::string("Dec       0.0   0   0      0   0    1.00   0.10    0.446") +
                           "     0.11      0.45       0.22       0.78        1.47 ");
  EXPECT_EQ(lines[47], std::string(111, '-'));
  EXPECT_EQ(lines[48],
            "Annual Totals 100  50     30  20   12.00   1.20    5.352     1.34      5.35"
            "       2.68       9.37 ");
  EXPECT_EQ(lines[49], " ");
  EXPECT_EQ(lines[50], "WARNING: ZEL Calculator predicts this management scenario will exceed");
  EXPECT_EQ(lines[51], "the allowable phosphorus load by  368.3%" + std::string(30, ' '));
  EXPECT_NEAR(f.totalP, 9.366, 1e-9);
  EXPECT_NEAR(f.pct, 368.3, 1e-9);

  // No verdict box, no question: the report is to be opened at once.
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(record.reportToShow, reportPath());
}

TEST_F(DetailedReportTest, MonthRowColumns) {
  session.plan.months[4] = MonthRow{1, "9.9", "999", "888", "777", "666"};
  auto rows = test::simulatedYears(test::kFewestYears, everyMonth());
  for (int y = 0; y < test::kFewestYears; ++y)
    rows[test::monthRowIndex(y, 5)] = test::SbsRow{5, 25375, 2537, 2240, 500, 300, 319, 29};
  writeModelOutput(rows);
  ASSERT_TRUE(detailedreport(session, host, clock, record, reportPath()));
  const std::string may = linesOf(app.read("bin/output.txt"))[23 + 2 * 4];
  EXPECT_EQ(may.size(), 110U);
  EXPECT_EQ(may[7], 'X');
  const std::vector<std::pair<std::size_t, std::string>> cells = {
      {11, "9.9"},    {15, "999"},    {19, "888"},     {26, "777"},    {30, "666"},
      {35, "999.02"}, {42, " 99.88"}, {50, "999.040"}, {60, "284.55"}, {70, "446.00"},
      {81, "267.60"}, {92, "998.15"}, {104, " 10.67"},
  };
  for (const auto& [first, text] : cells) {
    EXPECT_EQ(columns(may, first, first + text.size() - 1), text) << first;
    EXPECT_EQ(may[first - 2], ' ') << first;
  }
}

TEST_F(DetailedReportTest, ForageIsOnePointOneTimesTheSummarysTheRestAlike) {
  // Two years, twice; month m gets biomass 1 + 0.37·m and 1 + 0.37·(m + 12).
  auto rows = test::simulatedYears(4, everyMonth());
  for (int y = 0; y < 4; ++y) {
    for (int m = 0; m < 12; ++m) {
      const double i = (y % 2) * 12 + m;
      test::SbsRow& row = rows[test::monthRowIndex(y, m + 1)];
      row.precip = 10.0 + i;
      row.biomass = 1.0 + 0.37 * i;
    }
  }
  writeModelOutput(rows);
  ASSERT_TRUE(summaryreport(session, host, clock, record, app.file("summary.txt")));
  ASSERT_TRUE(detailedreport(session, host, clock, record, app.file("detailed.txt")));
  auto summary = linesOf(app.read("summary.txt"));
  auto detailed = linesOf(app.read("detailed.txt"));
  for (std::size_t m = 0; m < 12; ++m) {
    const std::string& s = summary[23 + 2 * m];
    const std::string& d = detailed[23 + 2 * m];
    SCOPED_TRACE(d);
    EXPECT_EQ(columns(d, 35, 56), columns(s, 39, 60));  // precipitation, runoff, sediment
    EXPECT_EQ(columns(d, 92, 97), columns(s, 64, 69));  // total phosphorus
    const double forage = (1.0 + 0.37 * (static_cast<double>(m) + 6.0)) * 0.75 * 0.446;
    EXPECT_NEAR(std::stod(columns(s, 76, 81)), forage, 0.0051);
    EXPECT_NEAR(std::stod(columns(d, 104, 109)), forage * 1.1, 0.0051);
  }
  EXPECT_EQ(columns(detailed[48], 35, 56), columns(summary[48], 39, 60));
  EXPECT_EQ(columns(detailed[48], 92, 97), columns(summary[48], 64, 69));
}

TEST_F(DetailedReportTest, MonthlyTable) {
  auto rows = test::simulatedYears(test::kFewestYears, everyMonth());
  rows[0] = test::SbsRow{1, 63.5, 2.54, 1, 0.5, 0.25, 0.125, 4};
  writeModelOutput(rows);  // 62 line ends: 52 processed lines, 4 of them year lines
  ASSERT_TRUE(detailedreport(session, host, clock, record, app.file("out.txt")));
  bool ended = false;
  auto table = linesOf(app.read("monthly.txt"), &ended);
  EXPECT_TRUE(ended);
  ASSERT_EQ(table.size(), 53U);
  EXPECT_EQ(table[0], "Month,Precip,Runoff,Sediment,Solp,Sedp,Orgp,Biomass");
  EXPECT_EQ(table[1], "   1,  2.500,  0.100,  0.446,  0.056,  0.112,  0.223,  3.000");
  EXPECT_EQ(table[12], "  12,  1.000,  0.100,  0.446,  0.056,  0.112,  0.223,  3.000");
  EXPECT_EQ(table[13], "1990, 12.000,  1.200,  5.352,  0.669,  1.338,  2.676,  3.000");
  EXPECT_EQ(table[14], "   1,  1.000,  0.100,  0.446,  0.056,  0.112,  0.223,  3.000");
  EXPECT_EQ(table[52], "1993, 12.000,  1.200,  5.352,  0.669,  1.338,  2.676,  3.000");
  EXPECT_EQ(record.reportToShow, "");  // outside bin: no editor
}

TEST_F(DetailedReportTest, NoAllocationNoHarvest) {
  session.plan.ALLP = "0";
  session.options.SIMTYPE = "Vezoz'i Vurav R";
  writeModelOutput(test::simulatedYears(test::kFewestYears, test::SbsRow{}));
  ASSERT_TRUE(detailedreport(session, host, clock, record, app.file("plans/a.out")));
  auto lines = linesOf(app.read("plans/a.out"));
  EXPECT_EQ(lines[15], "Allowed P Allocation (lb/acre/year): 0.0001");
  EXPECT_EQ(lines[16], "Hay Harvested (ton/acre): ?????");
  // Outside bin the verdict is still written, against 0.0001.
  EXPECT_EQ(lines[50],
            "Congratulations: ZEL Calculator predicts this management scenario will meet");
  EXPECT_EQ(lines[51], "the allowable phosphorus P Load using only  0.0% of the allocated amount." +
                           std::string(30, ' '));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(record.reportToShow, "");
}

TEST_F(DetailedReportTest, IncompleteRuns) {
  app.write("monthly.txt", "earlier table");
  app.write("bin/output.txt", "earlier report");
  std::filesystem::remove(app.file("bin/basins.sbs"));
  ReportFigures f;
  EXPECT_FALSE(detailedreport(session, host, clock, record, reportPath(), &f));
  EXPECT_TRUE(f.incompleteRun);
  EXPECT_EQ(app.read("monthly.txt"), "earlier table");
  EXPECT_EQ(app.read("bin/output.txt"), "earlier report");
  EXPECT_EQ(host.messageTexts(), std::vector<std::string>{kIncompleteRunMessage});

  // Too short, or a line that cannot be read: the table keeps only its header.
  auto rows = test::simulatedYears(test::kFewestYears, everyMonth());
  std::vector<std::string> spoilt;
  for (const auto& r : rows) spoilt.push_back(test::sbsLine(r));
  spoilt[7].resize(100);
  const std::pair<std::string, std::string> cases[] = {
      {"heading\r\n", kIncompleteRunMessage},
      {test::sbsFile(spoilt, test::averagesLine(test::kFewestYears)),
       std::string(kIncompleteRunMessage) +
           "\n\nline 17 of basins.sbs is cut short or holds a field that is not a number."}};
  for (const auto& [sbs, told] : cases) {
    host.messages.clear();
    app.write("bin/basins.sbs", sbs);
    f = {};
    EXPECT_FALSE(detailedreport(session, host, clock, record, reportPath(), &f));
    EXPECT_TRUE(f.incompleteRun);
    EXPECT_EQ(app.read("monthly.txt"), "Month,Precip,Runoff,Sediment,Solp,Sedp,Orgp,Biomass\r\n");
    EXPECT_EQ(app.read("bin/output.txt"), "earlier report");
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{told});
    EXPECT_EQ(record.reportToShow, "");
  }
}

TEST_F(DetailedReportTest, AMonthlyTableThatCannotBeWrittenStopsTheReport) {
  std::filesystem::create_directory(app.file("monthly.txt"));  // in the way
  ReportFigures f;
  EXPECT_FALSE(detailedreport(session, host, clock, record, reportPath(), &f));
  EXPECT_FALSE(f.incompleteRun);
  EXPECT_FALSE(app.exists("bin/output.txt"));
  ASSERT_EQ(host.messages.size(), 1U);
  EXPECT_EQ(host.messages[0].icon, Icon::Critical);
}

}  // namespace
}  // namespace zel
