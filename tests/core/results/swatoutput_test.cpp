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
  // The reading of a run whose management writer found record.soilGroup.
  std::optional<SwatResults> read() {
    return readswatoutput(session, host, nullptr, {}, &record.soilGroup);
  }
  bool toldIncomplete() const {
    return host.messageTexts() == std::vector<std::string>{kIncompleteRunMessage};
  }
};

// Three whole years make 49 lines: fewer than 50 is incomplete whatever they
// hold. Four make 62, and lines 10 to 61 are processed.
TEST_F(SwatOutputTest, FortyNineLinesAreIncompleteSixtyTwoProcessLinesTenToSixtyOne) {
  writeSbs(test::sbsFile(test::simulatedYears(3, SbsRow{1, 10, 1, 0.5, 0.1, 0.2, 0.3, 2})));
  EXPECT_FALSE(read());
  EXPECT_TRUE(toldIncomplete());

  host.messages.clear();
  writeSbs(test::sbsFile(test::simulatedYears(4, SbsRow{1, 10, 1, 0.5, 0.1, 0.2, 0.3, 2})));
  int seen = 0;
  const LineHook hook = [&](const SbsLine&) { ++seen; };
  auto r = readswatoutput(session, host, &hook);
  ASSERT_TRUE(r);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(seen, 52);
  EXPECT_EQ(r->monthlyLines, 48);
  EXPECT_EQ(r->counts[12], 4.0F);
  EXPECT_EQ(r->counts[1], 4.0F);
  EXPECT_EQ(r->counts[0], 0.0F);
}

// The averages line closes the file: its month field (4, the years) would be
// April's, its figures are large, and neither enters a sum; an unended tail
// after it is not a line.
TEST_F(SwatOutputTest, TheLastLineIsNeverAccumulatedNorTheTextAfterIt) {
  std::string file = test::sbsFile(test::simulatedYears(4, SbsRow{1, 10}));
  file += test::sbsLine(SbsRow{1, 1000});  // no line end: not a line N counts
  writeSbs(file);
  int seen = 0;
  const LineHook hook = [&](const SbsLine&) { ++seen; };
  auto r = readswatoutput(session, host, &hook);
  ASSERT_TRUE(r);
  EXPECT_EQ(seen, 52);
  EXPECT_FLOAT_EQ(r->sums[4][Precip], 40.0F);
  EXPECT_FLOAT_EQ(r->sums[1][Precip], 40.0F);
  EXPECT_EQ(r->counts[4], 4.0F);
  EXPECT_EQ(r->counts[1], 4.0F);
}

TEST_F(SwatOutputTest, YearLinesAreSkippedInTheSumsButReachTheHook) {
  writeSbs(test::sbsFile(test::simulatedYears(4, SbsRow{1, 10, 2})));
  std::vector<double> months;
  std::vector<std::string> texts;
  const LineHook hook = [&](const SbsLine& l) {
    months.push_back(l.month);
    texts.emplace_back(l.monthField);
    EXPECT_EQ(l.text.size(), 600U);
  };
  auto r = readswatoutput(session, host, &hook);
  ASSERT_TRUE(r);
  ASSERT_EQ(months.size(), 52U);
  EXPECT_EQ(months[11], 12);
  EXPECT_EQ(months[12], 1990);
  EXPECT_EQ(months[51], 1993);
  EXPECT_EQ(texts[11], "  12");
  EXPECT_EQ(texts[12], "1990");
  EXPECT_EQ(r->monthlyLines, 48);
  EXPECT_FLOAT_EQ(r->sums[0][Precip], 480.0F);
  EXPECT_FLOAT_EQ(r->sums[12][Runoff], 8.0F);
}

TEST_F(SwatOutputTest, SimulatedYears) {
  for (int years : {4, 16}) {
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

TEST_F(SwatOutputTest, FourJanuaryLinesSumming508mmAreFiveInches) {
  auto rows = test::simulatedYears(4, SbsRow{});
  const double january[] = {100, 154, 127, 127};
  for (int y = 0; y < 4; ++y) rows[test::monthRowIndex(y, 1)].precip = january[y];
  writeSbs(test::sbsFile(rows));
  auto r = read();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->counts[1], 4.0F);
  EXPECT_DOUBLE_EQ(r->meanPrecip(1), 5.0);
}

TEST_F(SwatOutputTest, SumsAreSinglePrecision) {
  auto rows = test::simulatedYears(4, SbsRow{});
  rows[test::monthRowIndex(0, 1)].precip = 16777216;  // 2^24: adding 1 is lost in a float
  rows[test::monthRowIndex(1, 1)].precip = 1;
  writeSbs(test::sbsFile(rows));
  auto r = read();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->sums[1][Precip], 16777216.0F);
}

TEST_F(SwatOutputTest, AnnualTotalPAddsItsSumsInSinglePrecisionTheMonthlyOneDoesNot) {
  auto rows = test::simulatedYears(4, SbsRow{});
  rows[0].sedp = 16777216;
  rows[0].orgp = 1;
  rows[0].solp = 1;
  writeSbs(test::sbsFile(rows));
  auto r = read();
  ASSERT_TRUE(r);
  EXPECT_DOUBLE_EQ(r->annualTotalP(), 16777216.0 / 4 * 0.892);
  EXPECT_DOUBLE_EQ(r->meanTotalP(1), 16777218.0 / 4 * 0.892);
}

// The incomplete-run message, then the cause in the output.
bool toldIncompleteBecause(const test::FakeHost& host, const std::string& cause) {
  const auto texts = host.messageTexts();
  return texts.size() == 1 && texts[0] == std::string(kIncompleteRunMessage) + "\n\n" + cause;
}

// Output a model leaves when it goes wrong or is cut short: each is an
// incomplete run that says what is wrong, and the hook sees no line of it.
TEST_F(SwatOutputTest, OutputWithoutTheModelsWholeStructureIsAnIncompleteRun) {
  const auto good = test::simulatedYears(4, SbsRow{1, 10, 1, 0.5, 0.1, 0.2, 0.3, 2});
  struct Case {
    const char* name;
    std::function<void(std::vector<std::string>&)> spoil;
    std::string cause;
  };
  auto line = [](int n) { return "line " + std::to_string(n) + " of basins.sbs"; };
  // Processed line i (from 0) is line 10 + i of the file; the averages line is line 62.
  const std::vector<Case> cases = {
      {"line ends inside the biomass field", [](auto& l) { l[3].resize(578); },
       line(13) + " is cut short or holds a field that is not a number."},
      {"line ends before the month", [](auto& l) { l[3].resize(30); },
       line(13) + " is cut short or holds a field that is not a number."},
      {"month not a number", [](auto& l) { test::placeField(l[3], 29, 4, "ab"); },
       line(13) + " is cut short or holds a field that is not a number."},
      {"blank month", [](auto& l) { test::placeField(l[3], 29, 4, ""); },
       line(13) + " is cut short or holds a field that is not a number."},
      {"precip not a number", [](auto& l) { test::placeField(l[3], 43, 10, "*********"); },
       line(13) + " is cut short or holds a field that is not a number."},
      {"solp not a number", [](auto& l) { test::placeField(l[5], 513, 10, "NaN"); },
       line(15) + " is cut short or holds a field that is not a number."},
      {"runoff infinite", [](auto& l) { test::placeField(l[5], 193, 10, "inf"); },
       line(15) + " is cut short or holds a field that is not a number."},
      {"sediment beyond any number", [](auto& l) { test::placeField(l[5], 243, 10, "1e999"); },
       line(15) + " is cut short or holds a field that is not a number."},
      {"year line with a bad field", [](auto& l) { test::placeField(l[12], 463, 10, "x"); },
       line(22) + " is cut short or holds a field that is not a number."},
      {"negative runoff", [](auto& l) { test::placeField(l[4], 193, 10, "-0.5"); },
       line(14) + " holds a negative figure: SURQ -0.5."},
      {"negative soluble P in a year line", [](auto& l) { test::placeField(l[25], 513, 10, "-2"); },
       line(35) + " holds a negative figure: SOLP -2."},
      {"negative sediment P in the averages",
       [](auto& l) { test::placeField(l.back(), 463, 10, "-1.25"); },
       line(62) + " holds a negative figure: SEDP -1.25."},
      {"a month without a line", [](auto& l) { test::placeField(l[4], 29, 4, "13"); },
       line(14) + " should be the line of month 5 but its month field holds   13."},
      {"months out of order", [](auto& l) { std::swap(l[14], l[15]); },
       line(24) + " should be the line of month 2 but its month field holds    3."},
      {"a year without its line", [](auto& l) { l.erase(l.begin() + 12); },
       line(22) + " should be the line of a year but its month field holds    1."},
      {"years not one after another", [](auto& l) { test::placeField(l[25], 29, 4, "1992"); },
       line(35) + " should be the line of a year but its month field holds 1992."},
      {"averages of another number of years",
       [](auto& l) { test::placeField(l.back(), 29, 4, "3"); },
       line(62) + " should be the line of the averages of 4 years but its month field holds    3."},
      {"averages line cut", [](auto& l) { l.back().resize(500); },
       line(62) +
           ", the line of the averages, is cut short or holds a field that is not a number."},
      {"sums beyond the float range",
       [](auto& l) {
         test::placeField(l[0], 43, 10, "3e38");
         test::placeField(l[13], 43, 10, "3e38");
       },
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines;
    for (const auto& r : good) lines.push_back(test::sbsLine(r));
    lines.push_back(test::averagesLine(4));
    c.spoil(lines);
    const std::string last = lines.back();
    lines.pop_back();
    writeSbs(test::sbsFile(lines, last));
    host.messages.clear();
    int seen = 0;
    const LineHook hook = [&](const SbsLine&) { ++seen; };
    EXPECT_FALSE(readswatoutput(session, host, &hook));
    if (c.cause.empty())
      EXPECT_TRUE(toldIncomplete());
    else
      EXPECT_TRUE(toldIncompleteBecause(host, c.cause))
          << ::testing::PrintToString(host.messageTexts());
    EXPECT_EQ(seen, 0);
  }
}

// A model that stops writing (a full disk, a crash after a flush, a
// substitute that writes a part and ends with 0) leaves a file cut after
// any line or inside one: never a reading.
TEST_F(SwatOutputTest, OutputCutAnywhereIsAnIncompleteRun) {
  const std::string whole =
      test::sbsFile(test::simulatedYears(16, SbsRow{1, 25.4, 2.54, 1, 0.5, 0.25, 0.125, 4}));
  writeSbs(whole);
  ASSERT_TRUE(read());
  std::vector<std::size_t> cuts;
  // After each line end but the last (the first 49 are too few anyway).
  for (std::size_t at = whole.find('\n'); at + 1 < whole.size(); at = whole.find('\n', at + 1))
    cuts.push_back(at + 1);
  // Inside lines: 60 KB, and in the middle of the averages line.
  cuts.push_back(60 * 1024);
  cuts.push_back(whole.size() - 300);
  cuts.push_back(whole.size() - 1);  // the last line's LF gone, its CR kept
  for (std::size_t cut : cuts) {
    SCOPED_TRACE(cut);
    host.messages.clear();
    writeSbs(whole.substr(0, cut));
    EXPECT_FALSE(read());
    ASSERT_EQ(host.messages.size(), 1U);
    EXPECT_EQ(host.messages[0].text.rfind(kIncompleteRunMessage, 0), 0U);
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
  writeSbs(test::sbsFile(test::simulatedYears(test::kFewestYears, SbsRow{})));
  EXPECT_FALSE(readswatoutput(session, host, nullptr, [] { return false; }));
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(SwatOutputTest, HayHarvest) {
  writeSbs(test::sbsFile(test::simulatedYears(test::kFewestYears, SbsRow{})));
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

// The one dataset whose output.std the report reads: a file cut before the
// end of its statistics line is a cut run, not a harvest of "?????". A
// missing file, or blanks in a whole line, are no harvest as before.
TEST_F(SwatOutputTest, AnOutputStdCutBeforeItsStatisticsLineIsAnIncompleteRun) {
  writeSbs(test::sbsFile(test::simulatedYears(test::kFewestYears, SbsRow{})));
  session.options.SIMTYPE = "Radidavo 75-90";
  const std::string whole = test::outputStd("   6.0", 470);
  const std::size_t line465 = 464 * 172;  // each line 170 characters and CR LF
  struct Case {
    const char* name;
    std::string bytes;
    std::string cause;
  };
  const std::vector<Case> cases = {
      {"464 lines", test::outputStd("   6.0", 464),
       "output.std stops at line 464, before its statistics line 465."},
      {"empty", "", "output.std stops at line 0, before its statistics line 465."},
      {"cut inside the harvest", whole.substr(0, line465 + 155),
       "output.std is cut short in its statistics line 465."},
      {"negative harvest", test::outputStd("  -6.0"),
       "output.std gives a negative harvested yield."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host.messages.clear();
    app.write("bin/output.std", c.bytes);
    EXPECT_FALSE(read());
    EXPECT_TRUE(toldIncompleteBecause(host, c.cause))
        << ::testing::PrintToString(host.messageTexts());
  }
  // Another dataset never opens the file, cut or not.
  session.options.SIMTYPE = "Vezoz'i Vurav R";
  host.messages.clear();
  auto r = read();
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->hayHarvest);
  // Cut just after the harvest's field: the figure is whole.
  session.options.SIMTYPE = "Radidavo 75-90";
  app.write("bin/output.std", whole.substr(0, line465 + 158));
  r = read();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->hayHarvest, 6.0 * 0.446);
}

// The group the run's management writer found is the report's: the soil
// index is not read a second time. A group found for another soil, or none
// found, sends the report to the index as before.
TEST_F(SwatOutputTest, HydrologicGroupFoundByTheRunIsNotReadAgain) {
  writeSbs(test::sbsFile(test::simulatedYears(test::kFewestYears, SbsRow{})));
  std::filesystem::remove(app.file("soils/soilindex.txt"));
  session.plan.Soil = "     MOKO";
  record.soilGroup = {"     MOKO", "D"};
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
    record.soilGroup = {c.soil, c.group};
    r = read();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->hydrologicGroup, "");
    EXPECT_FALSE(host.messages.empty());  // the missing index is told
  }
}

TEST_F(SwatOutputTest, HydrologicGroup) {
  writeSbs(test::sbsFile(test::simulatedYears(test::kFewestYears, SbsRow{})));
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

// Years are read only from whole output: without the years' shape the output
// is refused as a whole, so no view shows years made up of a broken file.
TEST_F(SwatOutputTest, OutputWithoutTheYearsShapeIsRefused) {
  // A year line before its twelve months, months out of order, months after the last year.
  auto early = yearsWithYearLines({1.0, 2.0, 1.0, 1.5});
  std::swap(early[12], early[11]);
  auto shuffled = yearsWithYearLines({1.0, 2.0, 1.0, 1.5});
  std::swap(shuffled[3], shuffled[4]);
  auto trailing = yearsWithYearLines({1.0, 2.0, 1.0, 1.5});
  trailing.push_back(SbsRow{1, 10});
  for (const auto& rows : {early, shuffled, trailing, test::simulatedYears(1, SbsRow{1, 10})}) {
    writeSbs(test::sbsFile(rows));
    EXPECT_FALSE(read());
  }
}

}  // namespace
}  // namespace zel
