#include "gui/checklocation.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/checks/formchecker.h"
#include "support/fakehost.h"
#include "support/smallinstall.h"

namespace {

struct LocationCase {
  const char* name;
  std::function<void(zel::Plan&)> change;
  std::string control;
  std::string described;
};

// The place named is the field the checks' own first error is about.
TEST(CheckLocation, NamesTheFieldOfTheFirstError) {
  const std::vector<LocationCase> cases = {
      {"owner", [](zel::Plan& p) { p.Owner.clear(); }, "Owner", "Field Owner: Owner Name Required"},
      {"area text", [](zel::Plan& p) { p.Area = "forty"; }, "Area",
       "Field Area (Acres): Area must be numeric"},
      {"soil", [](zel::Plan& p) { p.Soil = "Choose a Soil"; }, "Soil",
       "Dominant Soil: Select a Soil From the List"},
      {"STP then slope",
       [](zel::Plan& p) {
         p.STP = "2";
         p.slope = "x";
       },
       "STP", "STP (ppm): STP unrealisticly low"},
      {"allocation", [](zel::Plan& p) { p.ALLP = "-1"; }, "ALLP",
       "P Allocation  lb/acre/year: Negative P allocation not allowed"},
      {"litter P in March", [](zel::Plan& p) { p.months[2].LP = "lots"; }, "LP(2)",
       "March, Litter P2O5: Fertilizer rates must be numeric"},
      {"commercial N in December", [](zel::Plan& p) { p.months[11].CN = "-5"; }, "CN(11)",
       "December, Commercial N: Fertilizer rates must be Positive"},
      {"stocking in July", [](zel::Plan& p) { p.months[6].GR = "1,5"; }, "GR(6)",
       "July, Stocking Rate: Stocking rates must be Numeric"},
      {"first of two months",
       [](zel::Plan& p) {
         p.months[8].CP = "x";
         p.months[1].LN = "x";
       },
       "LN(1)", "Febuary, Litter N: Fertilizer rates must be numeric"},
      {"litter without P",
       [](zel::Plan& p) {
         p.months[5].LN = "40";
         p.months[5].LP.clear();
       },
       "LN(5)", "June, Litter N: Litter must contain Phosphorus"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    zel::Plan plan = zel::test::soundPlan();
    c.change(plan);
    const zel::Plan before = plan;
    const CheckLocation where = locateCheckError(plan);
    EXPECT_EQ(where.control, c.control);
    EXPECT_EQ(describe(where), c.described);
    // The same message as the checks' error box, and the plan untouched.
    zel::test::FakeHost host;
    zel::Plan checked = plan;
    ASSERT_EQ(zel::checkentries(checked, host), 1);
    EXPECT_EQ(where.error, host.messages.back().text);
    EXPECT_EQ(plan, before);
  }
}

TEST(CheckLocation, ASoundPlanHasNone) {
  EXPECT_EQ(locateCheckError(zel::test::soundPlan()).control, "");
}

TEST(CheckLocation, TooMuchNitrogenPointsAtTheFirstMonthThatAddsSome) {
  zel::Plan plan = zel::test::soundPlan();
  for (auto& m : plan.months) {
    m.CN = "200";
  }
  plan.months[0].CN.clear();
  const CheckLocation where = locateCheckError(plan);
  EXPECT_FALSE(where.error.empty());
  // February's commercial N comes before the sound plan's litter in April.
  EXPECT_EQ(where.control, "CN(1)");
  EXPECT_EQ(where.column, "Commercial N");
}

}  // namespace
