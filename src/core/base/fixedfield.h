#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace zel {

// A value for a fixed column: unset, a number, or a text (a text that reads
// as a number is formatted as that number; "empty", "null" and "" count as 0;
// any other text passes through unchanged).
using FieldValue = std::variant<std::monostate, double, std::string>;

// Formats value with a zero-padded mask ("0000.000": n integer places, an
// optional point and d decimals; halves away from zero), then blanks the
// leading zeros within the first ten positions so the number stands
// right-aligned in its column. Never cuts a value to fit.
std::string FixedField(const FieldValue& value, std::string_view mask);

inline std::string FixedField(double value, std::string_view mask) {
  return FixedField(FieldValue(value), mask);
}
inline std::string FixedField(const char* text, std::string_view mask) {
  return FixedField(FieldValue(std::string(text)), mask);
}
inline std::string FixedField(const std::string& text, std::string_view mask) {
  return FixedField(FieldValue(text), mask);
}

}  // namespace zel
