#include "core/base/fixedfield.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

struct FixedCase {
  FieldValue value;
  const char* mask;
  const char* result;
};

TEST(FixedField, WorkedExamplesAndEdgeCases) {
  const FixedCase cases[] = {
      {0.0, "0", "0"},
      {1.0, "000", "  1"},
      {7.0, "0000", "   7"},
      {0.0, "0000", "   0"},
      {0.0, "00.000", " 0.000"},
      {99.0, "00.000", "99.000"},
      {0.9, "0000.000", "   0.900"},
      {1500.0, "0000.000", "1500.000"},
      {74.0, "00000.00", "   74.00"},
      {55.4, "00000.00", "   55.40"},
      {0.16187778, "00000.000", "    0.162"},
      {20.0, "000000000.00", "       20.00"},
      {1.0, "0000000.00000", "      1.00000"},
      {12345.6, "000.00", "12345.60"},
      {-5.0, "00000.00", "-00005.00"},
      {-1.5, "0000.000", "-0001.500"},
      {std::string("empty"), "0000", "   0"},
      {std::string("null"), "0000", "   0"},
      {std::string(""), "0000", "   0"},
      {std::monostate{}, "0000", "   0"},
      {0.0, "000000000000", "          00"},
      {5.0, "000000000000", "          05"},
      {0.125, "0.00", "0.13"},
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {-0.004, "0.00", "0.00"},
      {9.995, "0.00", "9.99"},  // stored just below the half
      {99.95, "00.0", "100.0"},
      {std::string("Empty"), "0000", "Empty"},
      {std::string("NULL"), "0000", "NULL"},
      {std::string("70"), "00000.00", "   70.00"},
      {std::string(" 55.4 "), "00.000", "55.400"},
      {std::string("abc"), "0000", "abc"},
      {std::string("0abc"), "0000", " abc"},
      {static_cast<double>(200.0F / 3.28F), "0000000.00000", "     60.97561"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mask);
    SCOPED_TRACE(c.result);
    EXPECT_EQ(FixedField(c.value, c.mask), c.result);
  }
}

}  // namespace
}  // namespace zel
