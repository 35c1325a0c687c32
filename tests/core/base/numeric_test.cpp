#include "core/base/numeric.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zel {
namespace {

struct NumericCase {
  const char* text;
  bool numeric;
  double value;
};

TEST(Numeric, TextsAndTheNumbersTheyReadAs) {
  const NumericCase cases[] = {
      {"1", true, 1},      {" 1 ", true, 1},  {"-1.5", true, -1.5}, {"+2", true, 2},
      {"1e3", true, 1000}, {"1.", true, 1},   {".5", true, 0.5},    {"2.5E-1", true, 0.25},
      {"\t7\t", true, 7},  {"-0", true, 0},   {"", false, 0},       {" ", false, 0},
      {"1,5", false, 0},   {"abc", false, 0}, {"1e", false, 0},     {"--1", false, 0},
      {"0x10", false, 0},  {"1 2", false, 0}, {".", false, 0},      {"+", false, 0},
      {"1e+", false, 0},   {"inf", false, 0}, {"nan", false, 0},    {"1e400", false, 0},
      {"1.2.3", false, 0}, {"$5", false, 0},  {"5%", false, 0},     {"1d3", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(isNumeric(c.text), c.numeric);
    EXPECT_DOUBLE_EQ(toNumber(c.text), c.value);
  }
}

TEST(Numeric, SinglePrecisionReadsTheTextDirectly) {
  EXPECT_EQ(toSingle("0.1"), 0.1F);
  EXPECT_EQ(toSingle(" 50 "), 50.0F);
  EXPECT_EQ(toSingle("abc"), 0.0F);
  EXPECT_TRUE(isSingleNumeric("3e38"));
  EXPECT_FALSE(isSingleNumeric("1e39"));
  EXPECT_TRUE(std::isinf(toSingle("1e39")));
  EXPECT_FALSE(isSingleNumeric(""));
}

TEST(Numeric, PlainNumberText) {
  EXPECT_EQ(plainNumber(150), "150");
  EXPECT_EQ(plainNumber(137.5), "137.5");
  EXPECT_EQ(plainNumber(2.2 * 55), "121");
  EXPECT_EQ(plainNumber(1.1 * 61), "67.1");
  EXPECT_EQ(plainNumber(0.0001), "0.0001");
  EXPECT_EQ(plainNumber(-2.5), "-2.5");
  EXPECT_EQ(plainNumber(0), "0");
  EXPECT_EQ(plainNumber(1e20), "100000000000000000000");
  EXPECT_EQ(plainNumber(static_cast<double>(toSingle("50")) / 1.3333), "37.5009375234381");
  EXPECT_EQ(plainNumber(static_cast<double>(2.5F), 7), "2.5");
  EXPECT_EQ(plainNumber(static_cast<double>(0.1F), 7), "0.1");
}

}  // namespace
}  // namespace zel
