#include "core/run/startup.h"

#include <gtest/gtest.h>

#include "core/base/plan.h"

namespace zel {
namespace {

TEST(Startup, PlanPathFromTheCommandLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"/home/ann/plans/north40.zel", "/home/ann/plans/north40.zel"},
      {"\"/home/ann/my plans/north40.zel\"", "/home/ann/my plans/north40.zel"},
      {"C:\\zel\\plans\\a.zel", "C:\\zel\\plans\\a.zel"},
      {"\"D:\\a b.zel\"", "D:\\a b.zel"},
      {"plans/a.zel", "plans/a.zel"},
      {"\"a.zel", "\"a.zel"},
      {"a.zel\"", "a.zel\""},
      {"\"\"", ""},
      {"\"", "\""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(planPathFromCommandLine(in), out) << in;
  EXPECT_EQ(commandLineText({"/home/ann/my", "plans/a.zel"}), "/home/ann/my plans/a.zel");
  EXPECT_EQ(commandLineText({}), "");
}

TEST(Startup, DefaultsOfTheRecords) {
  Plan p;
  EXPECT_EQ(p.ALLP, "0");
  EXPECT_EQ(p.Soil, "Choose a Soil");
  EXPECT_EQ(p.Forage, "Choose");
  EXPECT_EQ(p.Datum, "Datum");
  for (const std::string* t : {&p.Owner, &p.planmaker, &p.field, &p.mydate, &p.Area, &p.STP,
                               &p.MINF, &p.YG, &p.slope, &p.SL, &p.E, &p.N})
    EXPECT_EQ(*t, "");
  for (const auto& m : p.months) EXPECT_EQ(m, MonthRow{});
  ToolOptions o;
  EXPECT_TRUE(o.integrityCheckOn);
  EXPECT_TRUE(o.inputChecksOn);
  EXPECT_TRUE(o.smoothCurveNumbers);
  EXPECT_FALSE(o.highDetailOutput);
  EXPECT_EQ(o.cnoverride, "");
  EXPECT_EQ(o.SIMTYPE, "Radidavo 75-90");
  EXPECT_EQ(o.CalType, "ZEL Default");
  EXPECT_EQ(o.ALLP, "0");
}

TEST(Startup, AllCopiesJanuaryStockingRateUnchanged) {
  for (const char* january : {"0.5", "", " 1 "}) {
    Plan p;
    p.months[0].GR = january;
    p.months[5].GR = "9";
    p.months[5].LN = "20";
    stockset(p);
    for (const auto& m : p.months) EXPECT_EQ(m.GR, january);
    EXPECT_EQ(p.months[5].LN, "20");
  }
}

}  // namespace
}  // namespace zel
