#include "core/results/swatoutput.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/results/reportparts.h"
#include "support/appfolder.h"
#include "support/fakehost.h"
#include "support/modeloutput.h"
#include "support/tempdir.h"

namespace zel {
namespace {

using test::SbsRow;

struct SwatOutputTest : test::AppFolderTest {
  void SetUp() override {
    session.plan.Soil = "BaB  BATES";
    app.write("soils/soilindex.txt", "MOKO,C\r\nBATES,B\r\n");
  }
  void writeSbs(const std::string& bytes) { app.write("bin/basins.sbs", bytes); }
  std::optional<SwatResults> read() { return readswatoutput(session, host); }
  bool toldIncomplete() const {
    return host.messageTexts() == std::vector<std::string>{kIncompleteRunMessage};
  }
};

TEST_F(SwatOutputTest, FortyNineLinesAreIncompleteFiftyProcessLinesTenToFortyNine) {
  auto rows = test::simulatedYears(3, SbsRow{1, 10, 1, 0.5, 0.1, 0.2, 0.3, 2});  // 36 rows
  rows.resize(39, SbsRow{1990});
  writeSbs(test::sbsFile(rows));  // 9 + 39 + 1 = 49 line ends
  EXPECT_FALSE(read());
  EXPECT_TRUE(toldIncomplete());

  host.messages.clear();
  rows.push_back(SbsRow{12, 25.4});
  writeSbs(test::sbsFile(rows));  // 50 line ends
  int seen = 0;
  const LineHook hook = [&](const SbsLine&) { ++seen; };
  auto r = readswatoutput(session, host, &hook);
  ASSERT_TRUE(r);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(seen, 40);
  EXPECT_EQ(r->monthlyLines, 37);
  EXPECT_EQ(r->counts[12], 4.0F);
  EXPECT_EQ(r->counts[1], 3.0F);
  EXPECT_EQ(r->counts[0], 0.0F);
}

TEST_F(SwatOutputTest, TheLastLineIsNeverAccumulatedNorTheTextAfterIt) {
  auto rows = test::simulatedYears(1, SbsRow{1, 10});
  // The last line is unusable and a month line; an unended tail follows it.
  std::string file = test::sbsFile(
      [&] {
        std::vector<std::string> l;
        for (const auto& r : rows) l.push_back(test::sbsLine(r));
        return l;
      }(),
      "too short");
  file += test::sbsLine(SbsRow{1, 1000});  // no line end: not a line N counts
  writeSbs(file);
  int seen = 0;
  const LineHook hook = [&](const SbsLine&) { ++seen; };
  auto r = readswatoutput(session, host, &hook);
  ASSERT_TRUE(r);
  EXPECT_EQ(seen, 40);
  EXPECT_FLOAT_EQ(r->sums[1][Precip], 10.0F);
  EXPECT_EQ(r->counts[1], 1.0F);
}

TEST_F(SwatOutputTest, YearLinesAreSkippedInTheSumsButReachTheHook) {
  auto rows = test::simulatedYears(1, SbsRow{1, 10, 2});
  writeSbs(test::sbsFile(rows));
  std::vector<double> months;
  std::vector<std::string> texts;
  const LineHook hook = [&](const SbsLine& l) {
    months.push_back(l.month);
    texts.emplace_back(l.monthField);
    EXPECT_EQ(l.text.size(), 600U);
  };
  auto r = readswatoutput(session, host, &hook);
  ASSERT_TRUE(r);
  ASSERT_EQ(months.size(), 40U);
  EXPECT_EQ(months[11], 12);
  EXPECT_EQ(months[12], 1990);
  EXPECT_EQ(texts[11], "  12");
  EXPECT_EQ(texts[12], "1990");
  EXPECT_EQ(r->monthlyLines, 12);
  EXPECT_FLOAT_EQ(r->sums[0][Precip], 120.0F);
  EXPECT_FLOAT_EQ(r->sums[12][Runoff], 2.0F);
}

TEST_F(SwatOutputTest, SimulatedYears) {
  for (int years : {1, 16}) {
    SCOPED_TRACE(years);
    writeSbs(
        test::sbsFile(test::simulatedYears(years, SbsRow{1, 25.4, 2.54, 1, 0.5, 0.25, 0.125, 4})));
    auto r = read();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->monthlyLines, 12 * years);
    EXPECT_DOUBLE_EQ(r->years(), years);
    EXPECT_EQ(r->counts[7], static_cast<float>(years));
    // Every month alike: each mean is the line's value, each total twelve of
    // them (within the rounding of the single-precision sums).
    EXPECT_NEAR(r->meanPrecip(7), 1.0, 1e-5);
    EXPECT_NEAR(r->annualPrecip(), 12.0, 1e-4);
    EXPECT_NEAR(r->annualRunoff(), 1.2, 1e-5);
    EXPECT_NEAR(r->meanSediment(3), 0.446, 1e-6);
    EXPECT_NEAR(r->annualTotalP(), 12 * 0.875 * 0.892, 1e-5);
    EXPECT_NEAR(r->annualP(Orgp), 12 * 0.5 * 0.892, 1e-5);
    EXPECT_NEAR(r->meanForage(2), 4 * 0.75 * 0.446, 1e-6);
    EXPECT_EQ(r->sums[0][Forage], 0.0F);
  }
}

TEST_F(SwatOutputTest, TwoJanuaryLinesSumming254mmAreFiveInches) {
  auto rows = test::simulatedYears(1, SbsRow{});
  rows[0].precip = 127;
  rows.insert(rows.begin() + 1, SbsRow{1, 127});
  writeSbs(test::sbsFile(rows));
  auto r = read();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->counts[1], 2.0F);
  EXPECT_DOUBLE_EQ(r->meanPrecip(1), 5.0);
}

TEST_F(SwatOutputTest, SumsAreSinglePrecision) {
  auto rows = test::simulatedYears(1, SbsRow{});
  rows[0].precip = 16777216;  // 2^24: adding 1 is lost in a float
  rows.insert(rows.begin() + 1, SbsRow{1, 1});
  writeSbs(test::sbsFile(rows));
  auto r = read();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->sums[1][Precip], 16777216.0F);
}

TEST_F(SwatOutputTest, AnnualTotalPAddsItsSumsInSinglePrecisionTheMonthlyOneDoesNot) {
  auto rows = test::simulatedYears(1, SbsRow{});
  rows[0].sedp = 16777216;
  rows[0].orgp = 1;
  rows[0].solp = 1;
  writeSbs(test::sbsFile(rows));
  auto r = read();
  ASSERT_TRUE(r);
  EXPECT_DOUBLE_EQ(r->annualTotalP(), 16777216.0 * 0.892);
  EXPECT_DOUBLE_EQ(r->meanTotalP(1), 16777218.0 * 0.892);
}

TEST_F(SwatOutputTest, UnusableLinesAreAnIncompleteRun) {
  auto good = test::simulatedYears(1, SbsRow{1, 10});
  struct Case {
    const char* name;
    std::function<void(std::vector<std::string>&)> spoil;
  };
  const std::vector<Case> cases = {
      {"line ends inside the biomass field", [](auto& l) { l[3].resize(578); }},
      {"line ends before the month", [](auto& l) { l[3].resize(30); }},
      {"month not a number", [](auto& l) { test::placeField(l[3], 29, 4, "ab"); }},
      {"blank month", [](auto& l) { test::placeField(l[3], 29, 4, ""); }},
      {"precip not a number", [](auto& l) { test::placeField(l[3], 43, 10, "*********"); }},
      {"solp blank", [](auto& l) { test::placeField(l[5], 513, 10, ""); }},
      {"year line with a bad field", [](auto& l) { test::placeField(l[20], 463, 10, "x"); }},
      {"a month without a line", [](auto& l) { test::placeField(l[4], 29, 4, "13"); }},
      {"sums beyond the float range",
       [](auto& l) {
         test::placeField(l[0], 43, 10, "3e38");
         test::placeField(l[12], 29, 4, "1");
         test::placeField(l[12], 43, 10, "3e38");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines;
    for (const auto& r : good) lines.push_back(test::sbsLine(r));
    c.spoil(lines);
    writeSbs(test::sbsFile(lines, test::sbsLine(SbsRow{})));
    host.messages.clear();
    int seen = 0;
    const LineHook hook = [&](const SbsLine&) { ++seen; };
    EXPECT_FALSE(readswatoutput(session, host, &hook));
    EXPECT_TRUE(toldIncomplete());
    EXPECT_EQ(seen, 0);
  }
}

TEST_F(SwatOutputTest, PresenceComesBeforeTheCallbackAndCountingAfterIt) {
  int called = 0;
  auto before = [&] {
    ++called;
    return true;
  };
  EXPECT_FALSE(readswatoutput(session, host, nullptr, before));
  EXPECT_TRUE(toldIncomplete());
  EXPECT_EQ(called, 0);

  host.messages.clear();
  writeSbs("only a few lines\r\n");
  EXPECT_FALSE(readswatoutput(session, host, nullptr, before));
  EXPECT_TRUE(toldIncomplete());
  EXPECT_EQ(called, 1);

  // A callback that fails stops the reading without a further message.
  host.messages.clear();
  writeSbs(test::sbsFile(test::simulatedYears(1, SbsRow{})));
  EXPECT_FALSE(readswatoutput(session, host, nullptr, [] { return false; }));
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(SwatOutputTest, HayHarvest) {
  writeSbs(test::sbsFile(test::simulatedYears(1, SbsRow{})));
  struct Case {
    std::string simtype;
    std::optional<std::string> outputStd;
    std::optional<double> hay;
  };
  const std::vector<Case> cases = {
      {"Radidavo 75-90", test::outputStd("   6.0"), 6.0 * 0.446},
      {"Radidavo 75-90", test::outputStd("6.0   "), 6.0 * 0.446},
      {"Radidavo 75-90", test::outputStd("      "), std::nullopt},
      {"Radidavo 75-90", test::outputStd("  abc "), std::nullopt},
      {"Radidavo 75-90", test::outputStd("   6.0", 465), 6.0 * 0.446},
      {"Radidavo 75-90", test::outputStd("   6.0", 464), std::nullopt},
      {"Radidavo 75-90", std::nullopt, std::nullopt},
      {"Vezoz'i Vurav R", test::outputStd("   6.0"), std::nullopt},
      {"radidavo 75-90", test::outputStd("   6.0"), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.simtype + " " + (c.outputStd ? std::to_string(c.outputStd->size()) : "none"));
    std::filesystem::remove(app.file("bin/output.std"));
    if (c.outputStd) app.write("bin/output.std", *c.outputStd);
    session.options.SIMTYPE = c.simtype;
    auto r = read();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->hayHarvest, c.hay);
  }
  // The harvest line may be the file's last, without a line end.
  std::string lastUnended = test::outputStd("   6.0", 465);
  lastUnended.resize(lastUnended.size() - 2);
  app.write("bin/output.std", lastUnended);
  session.options.SIMTYPE = "Radidavo 75-90";
  EXPECT_EQ(readHayHarvest(app.file("bin/output.std")), 6.0 * 0.446);
}

// The group the run's management writer found is the report's: the soil
// index is not read a second time. A group found for another soil, or none
// found, sends the report to the index as before.
TEST_F(SwatOutputTest, HydrologicGroupFoundByTheRunIsNotReadAgain) {
  writeSbs(test::sbsFile(test::simulatedYears(1, SbsRow{})));
  std::filesystem::remove(app.file("soils/soilindex.txt"));
  session.plan.Soil = "     MOKO";
  session.runSoilGroup = {"     MOKO", "D"};
  auto r = read();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->hydrologicGroup, "D");
  EXPECT_TRUE(host.messages.empty());

  struct Case {
    const char* soil;
    const char* group;
  };
  for (const Case c : {Case{"BaB  BATES", "D"}, Case{"     MOKO", ""}}) {
    SCOPED_TRACE(std::string(c.soil) + " / " + c.group);
    host.messages.clear();
    session.runSoilGroup = {c.soil, c.group};
    r = read();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->hydrologicGroup, "");
    EXPECT_FALSE(host.messages.empty());  // the missing index is told
  }
}

TEST_F(SwatOutputTest, HydrologicGroup) {
  writeSbs(test::sbsFile(test::simulatedYears(1, SbsRow{})));
  session.plan.Soil = "     MOKO";
  auto r = read();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->hydrologicGroup, "C");
  EXPECT_TRUE(host.messages.empty());

  session.plan.Soil = "Xx   NOWHERE";
  r = read();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->hydrologicGroup, "");
  EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"Hygroup for soil not found."});

  // The group message comes first when the run is incomplete too.
  host.messages.clear();
  std::filesystem::remove(app.file("bin/basins.sbs"));
  EXPECT_FALSE(read());
  EXPECT_EQ(host.messageTexts(),
            (std::vector<std::string>{"Hygroup for soil not found.", kIncompleteRunMessage}));
}

// Years of twelve month lines and a year line holding the year's sums.
std::vector<SbsRow> yearsWithYearLines(const std::vector<double>& totalPKgHa) {
  std::vector<SbsRow> rows;
  for (std::size_t y = 0; y < totalPKgHa.size(); ++y) {
    const double month = totalPKgHa[y] / 12;
    for (int m = 1; m <= 12; ++m)
      rows.push_back(
          SbsRow{static_cast<double>(m), 10, 2, 0.5, month / 2, month / 4, month / 4, 2});
    rows.push_back(SbsRow{1975.0 + static_cast<double>(y), 120, 24 + static_cast<double>(y), 6,
                          totalPKgHa[y] / 2, totalPKgHa[y] / 4, totalPKgHa[y] / 4, 2});
  }
  return rows;
}

TEST_F(SwatOutputTest, EachYearLineGivesItsYearsFiguresInTheReportsUnits) {
  writeSbs(test::sbsFile(yearsWithYearLines({1.0, 3.0, 2.0, 0.5})));
  auto r = read();
  ASSERT_TRUE(r);
  ASSERT_EQ(r->yearLines.size(), 4U);
  EXPECT_EQ(r->yearLines[0].year, 1975);
  EXPECT_EQ(r->yearLines[3].year, 1978);
  EXPECT_NEAR(r->yearLines[1].totalP, 3.0 * 0.892, 1e-9);
  EXPECT_NEAR(r->yearLines[2].runoff, 26 / 25.4, 1e-9);
  EXPECT_NEAR(r->yearLines[0].sediment, 6 * 0.446, 1e-9);
  // The years' mean is the annual figure of the month lines.
  double sum = 0;
  for (const auto& y : r->yearLines) sum += y.totalP;
  EXPECT_NEAR(sum / 4, r->annualTotalP(), 1e-3);

  const ReportFigures f = reportFigures(*r, 2.0F, 1.0);
  EXPECT_EQ(f.years.size(), 4U);
  EXPECT_EQ(f.yearsOverAllocation(), 1);  // 2.676 lb/acre; 1.784 stays within 2
  EXPECT_EQ(f.worstYear()->year, 1976);
}

TEST_F(SwatOutputTest, OutputWithoutTheYearsShapeGivesNoYears) {
  // A year line before its twelve months, months out of order, months after the last year.
  auto early = yearsWithYearLines({1.0, 2.0, 1.0, 1.5});
  std::swap(early[12], early[11]);
  auto shuffled = yearsWithYearLines({1.0, 2.0, 1.0, 1.5});
  std::swap(shuffled[3], shuffled[4]);
  auto trailing = yearsWithYearLines({1.0, 2.0, 1.0, 1.5});
  trailing.push_back(SbsRow{1, 10});
  for (const auto& rows : {early, shuffled, trailing, test::simulatedYears(1, SbsRow{1, 10})}) {
    writeSbs(test::sbsFile(rows));
    auto r = read();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->yearLines.empty());
  }
}

}  // namespace
}  // namespace zel
