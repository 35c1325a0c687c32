#include "core/app/sweepvariable.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

TEST(SweepVariableTest, NamesMonthsAndValues) {
  struct Case {
    std::string text;
    std::string label;  // empty: refused
    std::string field;
    int month;
    std::vector<std::string> values;
  };
  const std::vector<Case> cases = {
      {"LP=0,50,100", "LP", "LP", 0, {"0", "50", "100"}},
      {"LP[4]=25", "LP[4]", "LP", 4, {"25"}},
      {"lp[12]=1.5,2", "LP[12]", "LP", 12, {"1.5", "2"}},
      {"stp=50,150", "STP", "STP", 0, {"50", "150"}},
      {"slope=3", "slope", "slope", 0, {"3"}},
      {"LP[13]=1", "", "", 0, {}},
      {"LP[0]=1", "", "", 0, {}},
      {"STP[4]=1", "", "", 0, {}},
      {"Owner=1", "", "", 0, {}},
      {"LP=", "", "", 0, {}},
      {"LP=1,,2", "", "", 0, {}},
      {"LP=1,x", "", "", 0, {}},
      {"LP", "", "", 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    auto v = parseSweepVariable(c.text, &error);
    if (c.label.empty()) {
      EXPECT_FALSE(v.has_value());
      EXPECT_FALSE(error.empty());
      continue;
    }
    ASSERT_TRUE(v.has_value()) << error;
    EXPECT_EQ(v->label, c.label);
    EXPECT_EQ(v->field, c.field);
    EXPECT_EQ(v->month, c.month);
    EXPECT_EQ(v->values, c.values);
  }
}

}  // namespace
}  // namespace zel
