#include "core/swatin/mgtfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/appfolder.h"
#include "support/fakehost.h"
#include "support/smallinstall.h"

namespace zel {
namespace {

const std::string kTitle = "Created 12/13/2026  9:05:07 AM  ZEL Calculator 1.0 for SWAT 2000";

std::string month4(int m) {
  std::string n = std::to_string(m);
  return std::string(4 - n.size(), ' ') + n;
}

std::string monthly(int m) {
  return month4(m) + "   1   0.000   6          79                                   0.000";
}

// The lines of a file with only the monthly lines, the planting line after
// January's and the given extra lines after month m's monthly line.
std::vector<std::string> schedule(const std::string& line2, const std::string& planting,
                                  const std::vector<std::vector<std::string>>& extra = {}) {
  std::vector<std::string> lines = {kTitle, line2};
  for (int m = 1; m <= 12; ++m) {
    lines.push_back(monthly(m));
    if (m == 1) lines.push_back(planting);
    if (static_cast<std::size_t>(m) <= extra.size())
      for (const auto& l : extra[static_cast<std::size_t>(m - 1)]) lines.push_back(l);
  }
  lines.push_back(" ");
  return lines;
}

struct MgtTest : test::AppFolderTest {
  void SetUp() override {
    test::writeSmallInstall(app);
    session.plan = test::writablePlan();
  }
  std::string written() { return app.read("bin/000010001.mgt"); }
};

TEST_F(MgtTest, TheWorkedExampleByteForByte) {
  session.plan.Soil = "BaB  BATES";  // group C
  session.options.smoothCurveNumbers = false;
  session.plan.months[0].LN = "100";
  session.plan.months[0].LP = "80";
  session.plan.months[1].GR = "0.5";
  session.plan.months[4].hay = 1;
  ASSERT_TRUE(writemgt(session, host, clock, record));
  EXPECT_EQ(record.curveNumberText, "74");
  const std::string line2 = "0  1   0   0    0.00    0.00    0.00  560.54    0.00   74.00    1.00";
  const std::string planting =
      "   1   1   0.000   11500.000  40   0.000   0.000   1.000    99.00074.000";
  const auto expected = schedule(
      line2, planting,
      {{"   1   1   0.000   3   1.000  55 112.000", "   1   1   0.000   3   1.000  56  39.424"},
       {"   2   1   0.000   9  14.000  28   3.500           4.500  45"},
       {},
       {},
       {"   5   1   0.000   7   0.900       0.900"}});
  EXPECT_EQ(line2.size(), 68U);
  EXPECT_EQ(monthly(12).size(), 72U);
  EXPECT_EQ(planting.size(), 72U);
  EXPECT_EQ(written(), test::crlfText(expected));
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(MgtTest, PlanWithoutOperationsHasSixteenLines) {
  ASSERT_TRUE(writemgt(session, host, clock, record));
  // NIXA is group B; MINF 500, not grazed: fourth column 58 - 5.
  const auto expected =
      schedule("0  1   0   0    0.00    0.00    0.00  560.54    0.00   53.00    1.00",
               "   1   1   0.000   11500.000  40   0.000   0.000   1.000    99.00053.000");
  ASSERT_EQ(expected.size(), 16U);
  EXPECT_EQ(written(), test::crlfText(expected));
  EXPECT_EQ(record.curveNumberText, "53");
}

TEST_F(MgtTest, NutrientPairsHayAndGrazingLines) {
  auto& months = session.plan.months;
  months[0].LP = "80";   // litter N empty beside a P: N line with 0
  months[1].GR = "0.5";  // February: 28 days
  months[2].GR = "0.5";  // March: 30 days
  months[3].GR = "0";    // no grazing line
  months[4].CN = "0";    // "0" is not empty: both commercial lines with 0
  months[5].CP = "40";
  months[5].CN = "60";
  months[6].GR = "1.25";
  months[6].hay = 1;
  months[6].LN = "10";
  months[6].CP = "5";
  ASSERT_TRUE(writemgt(session, host, clock, record));
  const auto expected = schedule(
      "0  1   0   0    0.00    0.00    0.00  560.54    0.00   70.00    1.00",
      "   1   1   0.000   11500.000  40   0.000   0.000   1.000    99.00070.000",
      {{"   1   1   0.000   3   1.000  55   0.000", "   1   1   0.000   3   1.000  56  39.424"},
       {"   2   1   0.000   9  14.000  28   3.500           4.500  45"},
       {"   3   1   0.000   9  14.000  30   3.500           4.500  45"},
       {},
       {"   5   1   0.000   3   1.000   1   0.000", "   5   1   0.000   3   1.000   2   0.000"},
       {"   6   1   0.000   3   1.000   1  67.200", "   6   1   0.000   3   1.000   2  19.712"},
       {"   7   1   0.000   3   1.000  55  11.200", "   7   1   0.000   3   1.000  56   0.000",
        "   7   1   0.000   3   1.000   1   0.000", "   7   1   0.000   3   1.000   2   2.464",
        "   7   1   0.000   7   0.900       0.900",
        "   7   1   0.000   9  35.000  30   8.750          11.250  45"}});
  EXPECT_EQ(written(), test::crlfText(expected));
}

TEST_F(MgtTest, ForageKindsAndCurveNumberForms) {
  // forage, MINF, override, planting columns 21-32, CN2 on line 2, CN2 on the planting line
  const std::tuple<const char*, const char*, const char*, const char*, const char*, const char*>
      cases[] = {
          {"Cool", "500", "", "5000.000  38", "   53.00", "53.000"},
          {"Mixed", "500", "", "5000.000  98", "   53.00", "53.000"},
          {"Warm", "500", "70", "1500.000  40", "   70.00", "70.000"},
          {"Warm", "500", "55.4", "1500.000  40", "   55.40", "55.400"},
          {"Warm", "500", " 61.25 ", "1500.000  40", "   61.25", "61.250"},
      };
  for (const auto& [forage, minf, override, planting, field10, plantingCn] : cases) {
    session.plan.Forage = forage;
    session.plan.MINF = minf;
    session.options.cnoverride = override;
    ASSERT_TRUE(writemgt(session, host, clock, record)) << forage;
    const std::string text = written();
    const std::string expectedPlanting = std::string("   1   1   0.000   1") + planting +
                                         "   0.000   0.000   1.000    99.000" + plantingCn;
    EXPECT_NE(text.find("\r\n" + expectedPlanting + "\r\n"), std::string::npos) << forage;
    EXPECT_NE(text.find("   0.00" + std::string(field10) + "    1.00\r\n"), std::string::npos)
        << override;
  }
}

TEST_F(MgtTest, SmoothedCurveNumberShowsItsDecimals) {
  session.plan.Soil = "     ALLEGHENY";
  app.write("soils/soilindex.txt", "ALLEGHENY,A\r\n");
  session.plan.months[5].GR = "2";
  ASSERT_TRUE(writemgt(session, host, clock, record));
  const std::string text = written();
  EXPECT_NE(text.find("   55.40    1.00\r\n"), std::string::npos);
  EXPECT_NE(text.find("99.00055.400\r\n"), std::string::npos);
  EXPECT_EQ(record.curveNumberText, "55.4");
}

TEST_F(MgtTest, SoilListedTwiceTakesTheLaterGroup) {
  app.write("soils/soilindex.txt", "NIXA,A\r\nBATES,B\r\nNIXA,C\r\n");
  session.plan.MINF = "300";
  session.plan.months[8].GR = "1";
  ASSERT_TRUE(writemgt(session, host, clock, record));
  EXPECT_EQ(record.curveNumberText, "81");
  EXPECT_NE(written().find("   81.00    1.00\r\n"), std::string::npos);
}

TEST_F(MgtTest, SoilNotInTheIndexGoesOnWithMinusFive) {
  session.plan.Soil = "Choose a Soil";
  ASSERT_TRUE(writemgt(session, host, clock, record));
  EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"Hygroup for soil not found."});
  EXPECT_EQ(record.curveNumberText, "-5");
  const std::string text = written();
  EXPECT_NE(text.find("    0.00-00005.00    1.00\r\n"), std::string::npos);
  EXPECT_NE(text.find("99.000-05.000\r\n"), std::string::npos);
}

TEST_F(MgtTest, MessagesComeBeforeTheFileIsWritten) {
  session.plan.Soil = "Choose a Soil";
  session.options.cnoverride = "70";
  struct Watching : test::FakeHost {
    const test::TempAppDir* app = nullptr;
    std::vector<bool> fileThere;
    Reply message(const std::string& text, Icon icon, Buttons buttons,
                  const std::string& title) override {
      fileThere.push_back(app->exists("bin/000010001.mgt"));
      return FakeHost::message(text, icon, buttons, title);
    }
  } watching;
  watching.app = &app;
  ASSERT_TRUE(writemgt(session, watching, clock, record));
  EXPECT_EQ(watching.messageTexts(),
            (std::vector<std::string>{"Hygroup for soil not found.",
                                      "Curve number overide in effect, CN2 set to 70"}));
  EXPECT_EQ(watching.fileThere, (std::vector<bool>{false, false}));
  EXPECT_EQ(record.curveNumberText, "70");
}

TEST_F(MgtTest, UnusableEntriesStopWithoutWriting) {
  struct Case {
    const char* field;  // the message starts with it
    void (*spoil)(Plan&);
  };
  const Case cases[] = {
      {"Forage", [](Plan& p) { p.Forage = "Choose"; }},
      {"Forage", [](Plan& p) { p.Forage = "warm"; }},
      {"MINF", [](Plan& p) { p.MINF = ""; }},
      {"MINF", [](Plan& p) { p.MINF = "lots"; }},
      {"GR", [](Plan& p) { p.months[3].GR = "0.5 AU"; }},
      {"GR", [](Plan& p) { p.months[3].GR = "1e39"; }},
      {"LN", [](Plan& p) { p.months[0].LN = "1,5"; }},
      {"LP", [](Plan& p) { p.months[11].LP = "x"; }},
      {"CN", [](Plan& p) { p.months[6].CN = "1.7e308"; }},
      {"CP", [](Plan& p) { p.months[6].CP = "-"; }},
  };
  for (const auto& c : cases) {
    Session s = session;
    c.spoil(s.plan);
    test::FakeHost h;
    EXPECT_FALSE(writemgt(s, h, clock, record)) << c.field;
    ASSERT_EQ(h.messages.size(), 1U) << c.field;
    EXPECT_EQ(h.messages[0].icon, Icon::Critical);
    EXPECT_EQ(h.messages[0].text.rfind(c.field, 0), 0U) << h.messages[0].text;
    EXPECT_FALSE(app.exists("bin/000010001.mgt")) << c.field;
  }
}

TEST_F(MgtTest, MonthOfABadEntryIsNamed) {
  session.plan.months[1].GR = "y";
  EXPECT_FALSE(writemgt(session, host, clock, record));
  ASSERT_EQ(host.messages.size(), 1U);
  EXPECT_NE(host.messages[0].text.find("Febuary"), std::string::npos) << host.messages[0].text;
  EXPECT_NE(host.messages[0].text.find("\"y\""), std::string::npos);
}

TEST_F(MgtTest, MissingSoilIndexStops) {
  std::remove(app.file("soils/soilindex.txt").c_str());
  EXPECT_FALSE(writemgt(session, host, clock, record));
  ASSERT_EQ(host.messages.size(), 1U);
  EXPECT_EQ(host.messages[0].icon, Icon::Critical);
  EXPECT_NE(host.messages[0].text.find("soilindex.txt"), std::string::npos);
  EXPECT_FALSE(app.exists("bin/000010001.mgt"));
}

}  // namespace
}  // namespace zel
