#include "core/base/useinplan.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

TEST(UseInPlan, ARequestReadsBackAsItWasWritten) {
  const MonthAmounts sent{4, false, "120.5", "0"};
  const auto read = parseUseInPlan(formatUseInPlan(sent));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->month, 4);
  EXPECT_FALSE(read->litter);
  EXPECT_EQ(read->nitrogen, "120.5");
  EXPECT_EQ(read->phosphate, "0");
}

TEST(UseInPlan, RefusesWhatIsNoRequest) {
  for (const char* line :
       {"", "use-in-plan", "use-in-plan 12 litter 1 1", "use-in-plan -1 litter 1 1",
        "use-in-plan 3 manure 1 1", "use-in-plan 3 litter x 1", "use-in-plan 3 litter 1 -2",
        "use-in-plan 3 litter 1 1 1", "use-in-plan 3 litter 1e40 1", "put-in-plan 3 litter 1 1",
        "use-in-plan 003 litter 1 1"}) {
    EXPECT_FALSE(parseUseInPlan(line).has_value()) << line;
  }
}

}  // namespace
}  // namespace zel
