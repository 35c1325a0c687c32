#include "core/checks/rangerules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/checks/formchecker.h"
#include "support/fakehost.h"
#include "support/smallinstall.h"

namespace zel {
namespace {

struct Case {
  const char* name;
  std::function<void(Plan&)> edit;
  std::string error;  // empty: the plan passes
};

// With where the problem lies.
struct LocatedCase {
  const char* name;
  std::function<void(Plan&)> edit;
  std::string error;  // empty: the plan passes
  std::string member;
  int month;
};

// Values at each limit pass; beyond it the range check names the field, the
// month and the range. Both the window's checks and the batch's refuse them.
TEST(RangeRules, RefuseWhatTheFilesAndTheModelCannotTake) {
  const std::vector<LocatedCase> cases = {
      {"sound plan", [](Plan&) {}, "", "", -1},
      {"shortest slope length", [](Plan& p) { p.SL = "1"; }, "", "", -1},
      {"longest slope length", [](Plan& p) { p.SL = "32000"; }, "", "", -1},
      {"slope length under a foot", [](Plan& p) { p.SL = "0.00001"; },
       "Field Slope Length must be a number from 1 to 32000 ft", "SL", -1},
      {"slope length beyond the model's", [](Plan& p) { p.SL = "32808.5"; },
       "Field Slope Length must be a number from 1 to 32000 ft", "SL", -1},
      {"most forage kept", [](Plan& p) { p.MINF = "89000"; }, "", "", -1},
      {"forage beyond its column", [](Plan& p) { p.MINF = "90000"; },
       "Min Dry Forage must be a number from 0 to 89000 lb/acre", "MINF", -1},
      {"largest allocation", [](Plan& p) { p.ALLP = "1000"; }, "", "", -1},
      {"no allocation", [](Plan& p) { p.ALLP = "0"; }, "", "", -1},
      {"allocation above 1000", [](Plan& p) { p.ALLP = "1000.01"; },
       "P Allocation must be a number from 0 to 1000 lb/acre/year", "ALLP", -1},
      {"allocation beyond a float", [](Plan& p) { p.ALLP = "1e300"; },
       "P Allocation must be a number from 0 to 1000 lb/acre/year", "ALLP", -1},
      {"most stock", [](Plan& p) { p.months[2].GR = "350"; }, "", "", -1},
      {"stock beyond the grazing column", [](Plan& p) { p.months[2].GR = "358"; },
       "Stocking Rate of March must be a number from 0 to 350 AU/acre", "GR", 2},
      {"most litter P2O5", [](Plan& p) { p.months[6].LP = "20000"; }, "", "", -1},
      {"litter P2O5 beyond its column", [](Plan& p) { p.months[6].LP = "20001"; },
       "Litter P2O5 of July must be a number from 0 to 20000 lb/acre", "LP", 6},
      {"commercial P2O5 beyond a float's sense", [](Plan& p) { p.months[11].CP = "1e30"; },
       "Commercial P2O5 of December must be a number from 0 to 20000 lb/acre", "CP", 11},
      {"soil not of the list", [](Plan& p) { p.Soil = "somewhere"; },
       "Dominant Soil \"somewhere\" names no soil series of the list", "Soil", -1},
      {"soil without its symbol column", [](Plan& p) { p.Soil = "NIXA"; },
       "Dominant Soil \"NIXA\" names no soil series of the list", "Soil", -1},
      {"a listed soil", [](Plan& p) { p.Soil = "     MOKO"; }, "", "", -1},
      // The writers go by the series: an old plan's soil or another map unit of it runs.
      {"a version 1.X soil", [](Plan& p) { p.Soil = "     BATES"; }, "", "", -1},
      {"another map unit of a series", [](Plan& p) { p.Soil = "CaC  CAPTINA"; }, "", "", -1},
      {"forage of another case", [](Plan& p) { p.Forage = "warm"; },
       "Forage Type \"warm\" must be one of Warm, Cool and Mixed", "Forage", -1},
      {"first month first",
       [](Plan& p) {
         p.months[1].CP = "30000";
         p.months[0].GR = "400";
       },
       "Stocking Rate of January must be a number from 0 to 350 AU/acre", "GR", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Plan plan = test::soundPlan();
    c.edit(plan);
    auto problem = firstRangeProblem(plan);
    EXPECT_EQ(problem ? problem->message : "", c.error);
    if (problem) {
      EXPECT_EQ(problem->member, c.member);
      EXPECT_EQ(problem->month, c.month);
    }
    Plan batch = plan;
    EXPECT_EQ(checkbatch(batch), c.error);
    Plan interactive = plan;
    test::FakeHost host;
    EXPECT_EQ(checkentries(interactive, host), c.error.empty() ? 0 : 1);
    if (!c.error.empty()) {
      ASSERT_FALSE(host.messages.empty());
      EXPECT_EQ(host.messages.back().text, c.error);
    }
  }
}

// The defined checks keep their texts and order: a range problem is told only
// when they all pass.
TEST(RangeRules, ComeAfterTheDefinedChecks) {
  const std::vector<Case> cases = {
      {"slope length not a number",
       [](Plan& p) {
         p.SL = "x";
         p.MINF = "90000";
       },
       "Slope length must be numeric"},
      {"yield goal after the allocation",
       [](Plan& p) {
         p.ALLP = "5000";
         p.YG = "13";
       },
       "Yield Goal is unrealistic"},
      {"negative stocking", [](Plan& p) { p.months[0].GR = "-1"; },
       "Stocking rates must be Positive"},
      {"the nitrogen rule", [](Plan& p) { p.months[3].LN = "9000"; },
       "Nitrogen appliaction exceedes yield goal requirement of 150"},
      {"soil placeholder", [](Plan& p) { p.Soil = "Choose a Soil"; },
       "Select a Soil From the List"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Plan plan = test::soundPlan();
    c.edit(plan);
    test::FakeHost host;
    EXPECT_EQ(checkentries(plan, host), 1);
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back().text, c.error);
  }
}

// The batch runs no month rule but the numeric one: what its walk lets pass
// and the writers or the model would refuse, the range checks refuse.
TEST(RangeRules, TheBatchRefusesWhatItsWalkLetsPass) {
  const std::vector<Case> cases = {
      {"negative litter N", [](Plan& p) { p.months[0].LN = "-5"; },
       "Litter N of January must be a number from 0 to 8900 lb/acre"},
      {"stocking not a number", [](Plan& p) { p.months[4].GR = "1,5"; },
       "Stocking Rate of May must be a number from 0 to 350 AU/acre"},
      {"most litter N", [](Plan& p) { p.months[3].LN = "8900"; }, ""},
      {"litter N beyond its column", [](Plan& p) { p.months[3].LN = "8930"; },
       "Litter N of April must be a number from 0 to 8900 lb/acre"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Plan plan = test::soundPlan();
    c.edit(plan);
    EXPECT_EQ(checkbatch(plan), c.error);
  }
}

TEST(RangeRules, AllocationInRange) {
  for (const char* ok : {"0", "2.5", " 1000 ", "1e3"}) EXPECT_TRUE(allocationInRange(ok)) << ok;
  for (const char* bad : {"-1", "1000.001", "1e38", "1e400", "x", ""})
    EXPECT_FALSE(allocationInRange(bad)) << bad;
}

}  // namespace
}  // namespace zel
