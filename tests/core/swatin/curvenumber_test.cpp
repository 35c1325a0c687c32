#include "core/swatin/curvenumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/fakehost.h"

namespace zel {
namespace {

// A session whose plan grazes the first `grazed` months at 0.5 AU/acre.
Session planWith(int grazed, const std::string& minf, int smooth) {
  Session s;
  for (int i = 0; i < grazed; ++i) s.plan.months[static_cast<std::size_t>(i)].GR = "0.5";
  s.plan.MINF = minf;
  s.options.smoothCurveNumbers = smooth;
  return s;
}

struct Example {
  const char* group;
  int grazed;
  const char* minf;
  int smooth;  // -1: either setting
  double cn2;
  const char* curveNumberText;
};

TEST(CurveNumber, WorkedExamples) {
  const Example examples[] = {
      {"C", 6, "300", -1, 81, "81"},    {"A", 6, "400", -1, 63, "63"},
      {"A", 6, "500", 1, 55.4, "55.4"}, {"A", 6, "500", 0, 44, "44"},
      {"B", 6, "650", -1, 64, "64"},    {"D", 6, "800", 1, 76.6, "76.6"},
      {"B", 6, "900", -1, 56, "56"},    {"B", 0, "300", -1, 53, "53"},
  };
  for (const auto& e : examples) {
    for (int smooth : {0, 1}) {
      if (e.smooth != -1 && e.smooth != smooth) continue;
      Session s = planWith(e.grazed, e.minf, smooth);
      test::FakeHost host;
      RunRecord record;
      FieldValue cn2 = choosecn2(s, host, e.group, record);
      ASSERT_TRUE(std::holds_alternative<double>(cn2));
      EXPECT_NEAR(std::get<double>(cn2), e.cn2, 1e-9) << e.group << " " << e.minf << " " << smooth;
      EXPECT_EQ(record.curveNumberText, e.curveNumberText)
          << e.group << " " << e.minf << " " << smooth;
      EXPECT_TRUE(host.messages.empty());
    }
  }
}

TEST(CurveNumber, UngrazedFieldTakesTheFourthColumnWhateverTheForage) {
  const std::pair<const char*, double> fourth[] = {{"A", 25}, {"B", 53}, {"C", 66}, {"D", 73}};
  for (const auto& [group, expected] : fourth)
    for (const char* minf : {"0", "399", "400", "650", "899.9", "900", "5000"})
      for (int smooth : {0, 1}) {
        Session s = planWith(0, minf, smooth);
        // Empty and "0" stocking rates both leave a month ungrazed.
        s.plan.months[3].GR = "0";
        s.plan.months[7].GR = "0.0";
        test::FakeHost host;
        RunRecord record;
        EXPECT_DOUBLE_EQ(std::get<double>(choosecn2(s, host, group, record)), expected)
            << group << " " << minf << " " << smooth;
      }
}

TEST(CurveNumber, OneMonthAtATenthMakesTheFieldGrazed) {
  Session s = planWith(0, "300", 1);
  s.plan.months[10].GR = "0.1";
  EXPECT_EQ(grazedMonths(s.plan.months), 1);
  test::FakeHost host;
  RunRecord record;
  EXPECT_DOUBLE_EQ(std::get<double>(choosecn2(s, host, "B", record)), 74);
}

TEST(CurveNumber, ColumnBoundariesWithAndWithoutSmoothing) {
  // group, MINF, smooth, CN2 before the reduction
  const std::tuple<const char*, double, bool, double> cases[] = {
      {"A", 399.99, true, 68}, {"A", 400, true, 68}, {"A", 400, false, 68},
      {"A", 400.5, false, 49}, {"A", 650, true, 49}, {"A", 650, false, 49},
      {"A", 899.5, false, 49}, {"A", 900, true, 39}, {"A", 900, false, 39},
      {"C", 400, true, 86},    {"C", 650, true, 79}, {"C", 900, true, 74},
      {"D", 650, true, 84},    {"D", 900, true, 80}, {"B", 775, true, 65},
  };
  for (const auto& [group, minf, smooth, value] : cases)
    EXPECT_NEAR(tableCN2(group, conditionScore(6, minf), smooth), value - 5, 1e-9)
        << group << " " << minf << " " << smooth;
}

TEST(CurveNumber, SmoothedCurveIsContinuousFrom400To900) {
  for (const char* group : {"A", "B", "C", "D"}) {
    double previous = tableCN2(group, conditionScore(3, 400), true);
    for (int tenth = 4001; tenth <= 9000; ++tenth) {
      const double cn = tableCN2(group, conditionScore(3, tenth / 10.0), true);
      // The steepest piece (group A, 19 per score unit) moves 0.0076 per tenth.
      ASSERT_LE(std::fabs(cn - previous), 0.0077) << group << " at " << tenth / 10.0;
      ASSERT_LE(cn, previous) << group << " at " << tenth / 10.0;
      previous = cn;
    }
  }
}

TEST(CurveNumber, UnknownGroupCountsAsZero) {
  for (const char* group : {"", "b", "B ", "E"}) {
    Session s = planWith(6, "650", 1);
    test::FakeHost host;
    RunRecord record;
    EXPECT_DOUBLE_EQ(std::get<double>(choosecn2(s, host, group, record)), -5) << group;
    EXPECT_EQ(record.curveNumberText, "-5");
  }
}

TEST(CurveNumber, OverrideIsTakenAsTypedAndTold) {
  for (const char* text : {"70", " ", "72.5x"}) {
    Session s = planWith(6, "650", 1);
    s.options.cnoverride = text;
    test::FakeHost host;
    RunRecord record;
    FieldValue cn2 = choosecn2(s, host, "B", record);
    EXPECT_EQ(cn2, FieldValue(std::string(text)));
    EXPECT_EQ(record.curveNumberText, text);
    ASSERT_EQ(host.messages.size(), 1U);
    EXPECT_EQ(host.messages[0].text,
              std::string("Curve number overide in effect, CN2 set to ") + text);
    EXPECT_EQ(host.messages[0].icon, Icon::None);
    EXPECT_EQ(host.messages[0].title, "");
  }
}

}  // namespace
}  // namespace zel
