#include <gtest/gtest.h>

#include "core/base/textescape.h"

namespace zel {
namespace {

// Whatever bytes a name holds, the literal is valid JSON: UTF-8 stays, a
// byte of the single-byte code page becomes the escape of its character.
TEST(JsonString, EscapesWhatJsonCannotHoldAndKeepsValidUtf8) {
  struct Case {
    std::string text;
    std::string json;
  };
  const std::vector<Case> cases = {
      {"plain.zel", "\"plain.zel\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {"line\nend\r\ttab", "\"line\\nend\\r\\ttab\""},
      {std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\\u007f\""},
      {"Jos\xc3\xa9 M\xc3\xbcller \xe2\x82\xac", "\"Jos\xc3\xa9 M\xc3\xbcller \xe2\x82\xac\""},
      {"\xf0\x9f\x8c\xbe", "\"\xf0\x9f\x8c\xbe\""},
      // Windows-1252 bytes: é, €, and an undefined one kept as its number.
      {"Jos\xe9.zel", "\"Jos\\u00e9.zel\""},
      {"\x80\x81", "\"\\u20ac\\u0081\""},
      // Broken UTF-8: a lead byte without its continuation, an overlong "/", a
      // surrogate, a sequence cut at the end.
      {"\xc3(", "\"\\u00c3(\""},
      {"\xc0\xaf", "\"\\u00c0\\u00af\""},
      {"\xed\xa0\x80", "\"\\u00ed\\u00a0\\u20ac\""},
      {"x\xe2\x82", "\"x\\u00e2\\u201a\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(jsonString(c.text), c.json);
  }
}

}  // namespace
}  // namespace zel
