#include "core/checks/checklocation.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/checks/formchecker.h"
#include "support/fakehost.h"
#include "support/smallinstall.h"

namespace zel {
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

// The annual nitrogen error belongs to the month that takes the year past
// the limit, and the place says the sum, the limit and the months in it.
TEST(CheckLocation, TooMuchNitrogenNamesTheMonthThatPassesTheLimitAndTheSum) {
  zel::Plan plan = zel::test::soundPlan();  // April: 40 lb litter N; Warm, 3 t/acre: 150
  plan.months[4].LN = "190";
  plan.months[4].LP = "100";
  const CheckLocation where = locateCheckError(plan);
  EXPECT_EQ(where.control, "LN(4)");
  EXPECT_EQ(describe(where),
            "May, Litter N: Nitrogen appliaction exceedes yield goal requirement of 150");
  EXPECT_EQ(where.detail,
            "Nitrogen over the year: 230 lb/acre, above the limit of 150 lb/acre (yield goal 3 "
            "t/acre, Warm forage); made of April Litter N 40, May Litter N 190.");
}

TEST(CheckLocation, ListsEveryProblemTheFirstFirst) {
  zel::Plan plan = zel::test::soundPlan();
  plan.STP = "2";
  plan.slope = "x";
  plan.months[2].LP = "lots";
  plan.months[6].GR = "-1";
  const std::vector<CheckLocation> all = locateCheckProblems(plan);
  std::vector<std::string> controls;
  for (const auto& w : all) controls.push_back(w.control);
  EXPECT_EQ(controls, (std::vector<std::string>{"STP", "slope", "LP(2)", "GR(6)"}));
  EXPECT_EQ(describe(all[1]), "Average Field Slope (%): Slope must be numeric");
  EXPECT_EQ(describe(all[3]), "July, Stocking Rate: Stocking rates must be Positive");
  EXPECT_TRUE(locateCheckProblems(zel::test::soundPlan()).empty());
}

}  // namespace
}  // namespace zel
