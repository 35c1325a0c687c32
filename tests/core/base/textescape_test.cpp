#include "core/base/textescape.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zel {
namespace {

TEST(TextEscapeTest, JsonStringsStayValidWhateverTheBytes) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"plain", "\"plain\""},
      {"a \"b\" \\ c", "\"a \\\"b\\\" \\\\ c\""},
      {"line\r\nnext\t", "\"line\\r\\nnext\\t\""},
      {std::string("\x01", 1), "\"\\u0001\""},
      {"caf\xc3\xa9", "\"caf\xc3\xa9\""},  // UTF-8 stays
      {"caf\xe9", "\"caf\\u00e9\""},       // a Windows-1252 byte becomes its character
      {"\xc3", "\"\\u00c3\""},             // a cut sequence too
      {"\x93q\x94", "\"\\u201cq\\u201d\""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(jsonString(in), out) << in;
  EXPECT_EQ(jsonNumber(1.5), "1.5");
  EXPECT_EQ(jsonNumber(std::nan("")), "null");
  EXPECT_EQ(jsonNumber(INFINITY), "null");
}

TEST(TextEscapeTest, CsvFieldsAreQuotedOnlyWhenNeeded) {
  EXPECT_EQ(csvField("north"), "north");
  EXPECT_EQ(csvField("a,b"), "\"a,b\"");
  EXPECT_EQ(csvField("say \"hi\""), "\"say \"\"hi\"\"\"");
  EXPECT_EQ(csvField("two\nlines"), "\"two\nlines\"");
}

}  // namespace
}  // namespace zel
