#include "core/checks/formchecker.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/fakehost.h"
#include "support/smallinstall.h"

namespace zel {
namespace {

using test::soundPlan;

using Seen = std::pair<Icon, std::string>;
Seen err(const std::string& text) {
  return {Icon::Critical, text};
}
Seen warn(const std::string& text) {
  return {Icon::None, text};
}

struct Case {
  const char* name;
  std::function<void(Plan&)> edit;
  std::vector<Seen> seen;  // the boxes, in order
};

const char* const kNitrogen = "Nitrogen appliaction exceedes yield goal requirement of ";
const char* const kCommercialP =
    "Commercial Phosphorus will not increase yields in pastures with STP greater than 120";

const std::vector<Case>& interactiveCases() {
  // clang-format off
  static const std::vector<Case> cases = {
      {"sound plan", [](Plan&) {}, {}},
      {"owner of one blank", [](Plan& p) { p.Owner = " "; }, {}},
      {"owner empty", [](Plan& p) { p.Owner.clear(); }, {err("Owner Name Required")}},
      {"first error wins", [](Plan& p) { p.Owner.clear(); p.Area.clear(); p.YG = "x"; },
       {err("Owner Name Required")}},
      {"developer empty", [](Plan& p) { p.planmaker.clear(); }, {err("Plan Developer Required")}},
      {"date empty", [](Plan& p) { p.mydate.clear(); }, {err("Date Required")}},
      {"area empty", [](Plan& p) { p.Area.clear(); }, {err("Area must be numeric")}},
      {"area text", [](Plan& p) { p.Area = "forty"; }, {err("Area must be numeric")}},
      {"area 0", [](Plan& p) { p.Area = "0"; }, {err("Negative or zero area not allowed")}},
      {"area negative", [](Plan& p) { p.Area = "-3"; }, {err("Negative or zero area not allowed")}},
      {"area with blanks and exponent", [](Plan& p) { p.Area = " 4e1 "; }, {}},
      {"soil placeholder", [](Plan& p) { p.Soil = "Choose a Soil"; },
       {err("Select a Soil From the List")}},
      // Past the defined checks, the range checks refuse a soil not of the list.
      {"soil typed", [](Plan& p) { p.Soil = "somewhere"; },
       {err("Dominant Soil \"somewhere\" names no soil series of the list")}},
      {"forage placeholder", [](Plan& p) { p.Forage = "Choose"; },
       {err("Select a Forage From the List")}},
      {"STP empty", [](Plan& p) { p.STP.clear(); }, {err("STP must be numeric")}},
      {"STP 5", [](Plan& p) { p.STP = "5"; }, {}},
      {"STP 4.99", [](Plan& p) { p.STP = "4.99"; }, {err("STP unrealisticly low")}},
      {"STP 1500", [](Plan& p) { p.STP = "1500"; }, {}},
      {"STP 1500.5", [](Plan& p) { p.STP = "1500.5"; }, {warn("STP is very high")}},
      {"STP 8000", [](Plan& p) { p.STP = "8000"; }, {warn("STP is very high")}},
      {"STP 9000", [](Plan& p) { p.STP = "9000"; },
       {warn("STP is very high"), err("STP unrealisticly high")}},
      {"slope text", [](Plan& p) { p.slope = "5%"; }, {err("Slope must be numeric")}},
      {"slope 0", [](Plan& p) { p.slope = "0"; }, {}},
      {"slope 150", [](Plan& p) { p.slope = "150"; }, {}},
      {"slope 150.01", [](Plan& p) { p.slope = "150.01"; },
       {err("Slope unrealistic for pasture system")}},
      {"slope negative", [](Plan& p) { p.slope = "-0.5"; }, {err("Negative slope not allowed")}},
      {"SL empty", [](Plan& p) { p.SL.clear(); }, {err("Slope length must be numeric")}},
      {"SL 0", [](Plan& p) { p.SL = "0"; }, {err("Zero or negetive slope lenth not allowed")}},
      {"MINF text", [](Plan& p) { p.MINF = "lots"; }, {err("Min Dry Forage must be numeric")}},
      {"MINF negative", [](Plan& p) { p.MINF = "-1"; }, {err("Negative Dry Forage not allowed")}},
      {"MINF 0", [](Plan& p) { p.MINF = "0"; },
       {warn("Min Dry forage will allow severe overgrazing")}},
      {"MINF 300", [](Plan& p) { p.MINF = "300"; }, {}},
      {"ALLP empty", [](Plan& p) { p.ALLP.clear(); }, {err("P allocation must be numeric")}},
      {"ALLP negative", [](Plan& p) { p.ALLP = "-0.1"; },
       {err("Negative P allocation not allowed")}},
      {"YG empty", [](Plan& p) { p.YG.clear(); }, {err("Yield Goal must be numeric")}},
      {"YG negative", [](Plan& p) { p.YG = "-1"; }, {err("Negative Yield Goal not allowed")}},
      {"YG 9", [](Plan& p) { p.YG = "9"; }, {}},
      {"YG 10", [](Plan& p) { p.YG = "10"; }, {warn("Yield Goal is very high")}},
      {"YG 13", [](Plan& p) { p.YG = "13"; },
       {warn("Yield Goal is very high"), err("Yield Goal is unrealistic")}},
      {"only warnings", [](Plan& p) { p.STP = "2000"; p.MINF = "0"; p.YG = "10"; },
       {warn("STP is very high"), warn("Min Dry forage will allow severe overgrazing"),
        warn("Yield Goal is very high")}},
      {"warnings then a month error",
       [](Plan& p) { p.MINF = "100"; p.months[0].GR = "-1"; },
       {warn("Min Dry forage will allow severe overgrazing"),
        err("Stocking rates must be Positive")}},
      {"two blanks everywhere",
       [](Plan& p) {
         for (auto& m : p.months) m = {0, "  ", " ", "  ", " ", "  "};
       },
       {}},
      {"three blanks in a fertiliser entry", [](Plan& p) { p.months[6].CP = "   "; },
       {err("Fertilizer rates must be numeric")}},
      {"three blanks in a stocking rate", [](Plan& p) { p.months[6].GR = "   "; },
       {err("Stocking rates must be Numeric")}},
      {"fertiliser before stocking rate", [](Plan& p) { p.months[2].GR = "x"; p.months[2].LP = "x"; },
       {err("Fertilizer rates must be numeric")}},
      {"earlier month first", [](Plan& p) { p.months[1].GR = "-1"; p.months[8].LN = "x"; },
       {err("Stocking rates must be Positive")}},
      {"negative stocking rate", [](Plan& p) { p.months[5].GR = "-0.1"; },
       {err("Stocking rates must be Positive")}},
      {"negative commercial N", [](Plan& p) { p.months[5].CN = "-5"; },
       {err("Fertilizer rates must be Positive")}},
      {"negative litter P", [](Plan& p) { p.months[3].LP = "-5"; },
       {err("Fertilizer rates must be Positive")}},
      {"negative amount before litter without P",
       [](Plan& p) { p.months[3].LP.clear(); p.months[3].CP = "-1"; },
       {err("Fertilizer rates must be Positive")}},
      {"litter N without P in April", [](Plan& p) { p.months[3] = {0, "", "20", "", "", ""}; },
       {err("Litter must contain Phosphorus")}},
      {"litter P without N in April", [](Plan& p) { p.months[3] = {0, "", "", "20", "", ""}; }, {}},
      {"amount beyond the single range", [](Plan& p) { p.months[3].LN = "1e39"; },
       {err("Fertilizer rates must be numeric")}},
      {"negative amount beyond the single range", [](Plan& p) { p.months[11].CP = "-1e39"; },
       {err("Fertilizer rates must be numeric")}},
      {"stocking rate beyond the single range", [](Plan& p) { p.months[0].GR = "4e38"; },
       {err("Stocking rates must be Numeric")}},
      {"nitrogen exactly at the need (Warm, YG 3)",
       [](Plan& p) { p.months[3].LN = "100"; p.months[7].CN = "50"; }, {}},
      {"nitrogen 150.5 (Warm, YG 3)",
       [](Plan& p) { p.months[3].LN = "100"; p.months[7].CN = "50.5"; },
       {err(std::string(kNitrogen) + "150")}},
      {"nitrogen summed in single precision",
       [](Plan& p) { p.months[3].LN = "150.000001"; }, {}},
      {"nitrogen (Mixed, YG 2.5)",
       [](Plan& p) { p.Forage = "Mixed"; p.YG = "2.5"; p.months[3].LN = "200"; p.months[3].LP = "1"; },
       {err(std::string(kNitrogen) + "137.5")}},
      {"nitrogen (Mixed, YG 2.2)",
       [](Plan& p) { p.Forage = "Mixed"; p.YG = "2.2"; p.months[0].CN = "200"; },
       {err(std::string(kNitrogen) + "121")}},
      {"nitrogen (Cool, YG 2)",
       [](Plan& p) { p.Forage = "Cool"; p.YG = "2"; p.months[3].LN = "60"; p.months[9].CN = "60.5"; },
       {err(std::string(kNitrogen) + "120")}},
      {"nitrogen with YG 0", [](Plan& p) { p.YG = "0"; },
       {err(std::string(kNitrogen) + "0")}},
      // No nitrogen need for an unlisted forage; the range checks then refuse it.
      {"no nitrogen need for an unlisted forage",
       [](Plan& p) { p.Forage = "warm"; p.months[0].CN = "5000"; },
       {err("Forage Type \"warm\" must be one of Warm, Cool and Mixed")}},
      {"commercial P in January, STP 130",
       [](Plan& p) { p.STP = "130"; p.months[0].CP = "10"; }, {warn(kCommercialP)}},
      {"commercial P in December, STP 130",
       [](Plan& p) { p.STP = "130"; p.months[11].CP = "0.5"; }, {warn(kCommercialP)}},
      {"no commercial P, STP 130", [](Plan& p) { p.STP = "130"; }, {}},
      {"commercial P of 0, STP 130", [](Plan& p) { p.STP = "130"; p.months[2].CP = "0"; }, {}},
      {"commercial P, STP 120", [](Plan& p) { p.STP = "120"; p.months[0].CP = "10"; }, {}},
      {"nitrogen error stops the commercial P warning",
       [](Plan& p) { p.STP = "130"; p.months[0].CP = "10"; p.months[0].CN = "500"; },
       {err(std::string(kNitrogen) + "150")}},
  };
  // clang-format on
  return cases;
}

TEST(CheckEntries, RulesInOrderWithTheirBoxesAndResult) {
  for (const Case& c : interactiveCases()) {
    SCOPED_TRACE(c.name);
    Plan plan = soundPlan();
    c.edit(plan);
    test::FakeHost host;
    const int result = checkentries(plan, host);

    std::vector<Seen> seen;
    for (const auto& m : host.messages) {
      seen.emplace_back(m.icon, m.text);
      EXPECT_EQ(m.title, "");
      EXPECT_EQ(m.buttons, Buttons::Ok);
    }
    EXPECT_EQ(seen, c.seen);
    const bool failed = !c.seen.empty() && c.seen.back().first == Icon::Critical;
    EXPECT_EQ(result, failed ? 1 : 0);
    const std::string closing =
        failed ? "One or more problems found, revise inputs" : "All entries ok";
    EXPECT_EQ(host.statuses, (std::vector<std::string>{"Checking Entries", closing}));
    ASSERT_FALSE(host.events.empty());
    EXPECT_EQ(host.events.front(), "status:Checking Entries");
    EXPECT_EQ(host.events.back(), "status:" + closing);
  }
}

TEST(CheckEntries, EmptiesOneAndTwoBlankEntriesAndTellsTheWindow) {
  Plan plan = soundPlan();
  plan.months[0] = {1, " ", "  ", "  ", " ", "  "};
  plan.months[2].GR = "   ";  // three blanks: not emptied, fails
  plan.months[5].LN = "  ";   // a later month: the walk never gets there
  test::FakeHost host;
  EXPECT_EQ(checkentries(plan, host), 1);
  EXPECT_EQ(plan.months[0], (MonthRow{1, "", "", "", "", ""}));
  EXPECT_EQ(plan.months[2].GR, "   ");
  EXPECT_EQ(plan.months[5].LN, "  ");
  EXPECT_EQ(host.planChanges, 1);
  EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"Stocking rates must be Numeric"});
}

TEST(CheckEntries, LeavesThePlanAloneWhenNothingIsBlank) {
  Plan plan = soundPlan();
  plan.Owner = " ";
  plan.months[1].GR = " 1 ";
  const Plan before = plan;
  test::FakeHost host;
  EXPECT_EQ(checkentries(plan, host), 0);
  EXPECT_EQ(plan, before);
  EXPECT_EQ(host.planChanges, 0);
}

struct BatchCase {
  const char* name;
  std::function<void(Plan&)> edit;
  std::string result;
};

TEST(CheckBatch, SameFieldErrorsNoWarningsReducedMonthWalk) {
  // clang-format off
  const std::vector<BatchCase> cases = {
      {"sound plan", [](Plan&) {}, ""},
      {"owner empty", [](Plan& p) { p.Owner.clear(); }, "Owner Name Required"},
      {"owner of one blank", [](Plan& p) { p.Owner = " "; }, ""},
      {"area 0", [](Plan& p) { p.Area = "0"; }, "Negative or zero area not allowed"},
      {"forage placeholder", [](Plan& p) { p.Forage = "Choose"; }, "Select a Forage From the List"},
      {"STP 4.99", [](Plan& p) { p.STP = "4.99"; }, "STP unrealisticly low"},
      {"STP 9000, no warning first", [](Plan& p) { p.STP = "9000"; }, "STP unrealisticly high"},
      {"SL 0", [](Plan& p) { p.SL = "0"; }, "Zero or negetive slope lenth not allowed"},
      {"MINF negative", [](Plan& p) { p.MINF = "-1"; }, "Negative Dry Forage not allowed"},
      {"ALLP text", [](Plan& p) { p.ALLP = "two"; }, "P allocation must be numeric"},
      {"warning values pass", [](Plan& p) { p.STP = "2000"; p.MINF = "100"; p.YG = "10"; }, ""},
      {"YG 13", [](Plan& p) { p.YG = "13"; }, "Yield Goal is unrealistic"},
      {"field error before months", [](Plan& p) { p.YG = "13"; p.months[0].LN = "x"; },
       "Yield Goal is unrealistic"},
      {"commercial N text in August", [](Plan& p) { p.months[7].CN = "ten"; },
       "Fertilizer rates must be numeric"},
      {"three blanks in litter P", [](Plan& p) { p.months[0].LP = "   "; },
       "Fertilizer rates must be numeric"},
      {"amount beyond the single range", [](Plan& p) { p.months[4].CP = "1e39"; },
       "Fertilizer rates must be numeric"},
      // The reduced walk lets these pass; the range checks after it refuse them.
      {"negative litter N in March", [](Plan& p) { p.months[2].LN = "-5"; p.months[2].LP = "1"; },
       "Litter N of March must be a number from 0 to 8900 lb/acre"},
      {"stocking rate text in June", [](Plan& p) { p.months[5].GR = "many"; },
       "Stocking Rate of June must be a number from 0 to 350 AU/acre"},
      {"litter N without P", [](Plan& p) { p.months[3].LP.clear(); }, ""},
      {"nitrogen and commercial P far over",
       [](Plan& p) { p.STP = "130"; p.months[0].CN = "5000"; p.months[0].CP = "100"; }, ""},
  };
  // clang-format on
  for (const BatchCase& c : cases) {
    SCOPED_TRACE(c.name);
    Plan plan = soundPlan();
    c.edit(plan);
    EXPECT_EQ(checkbatch(plan), c.result);
  }
}

TEST(CheckBatch, EmptiesBlankEntriesUpToTheFailingMonth) {
  Plan plan = soundPlan();
  plan.months[1] = {0, "  ", " ", "  ", " ", "  "};
  EXPECT_EQ(checkbatch(plan), "");
  EXPECT_EQ(plan.months[1], MonthRow{});

  plan.months[4].GR = " ";
  plan.months[4].CN = "n/a";
  plan.months[9].CP = " ";
  EXPECT_EQ(checkbatch(plan), "Fertilizer rates must be numeric");
  EXPECT_EQ(plan.months[4].GR, "");
  EXPECT_EQ(plan.months[9].CP, " ");
}

}  // namespace
}  // namespace zel
