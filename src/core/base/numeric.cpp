#include "core/base/numeric.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/base/trim.h"

namespace zel {
namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The body of a numeric text (blanks removed) when its syntax is right.
bool hasNumberSyntax(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && isDigit(s[i])) {
    ++i;
    ++digits;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && isDigit(s[i])) {
      ++i;
      ++digits;
    }
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < s.size() && isDigit(s[i])) {
      ++i;
      ++expDigits;
    }
    if (expDigits == 0) return false;
  }
  return i == s.size();
}

// from_chars takes no leading "+".
std::string_view forFromChars(std::string_view s) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  return s;
}

template <typename T>
bool parse(std::string_view text, T& out) {
  std::string_view s = trimmed(text);
  if (!hasNumberSyntax(s)) return false;
  s = forFromChars(s);
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  if (ptr != s.data() + s.size()) return false;
  if (ec == std::errc::result_out_of_range) {
    // from_chars leaves the value untouched on range errors; tell huge from tiny.
    double d = std::strtod(std::string(s).c_str(), nullptr);
    out = static_cast<T>(d);
    return true;
  }
  return ec == std::errc();
}

}  // namespace

bool isNumeric(std::string_view text) {
  double v = 0;
  return parse(text, v) && std::isfinite(v);
}

double toNumber(std::string_view text) {
  double v = 0;
  if (!parse(text, v) || !std::isfinite(v)) return 0.0;
  return v;
}

float toSingle(std::string_view text) {
  if (!isNumeric(text)) return 0.0F;
  float v = 0;
  if (!parse(text, v)) return 0.0F;
  return v;
}

bool isSingleNumeric(std::string_view text) {
  return isNumeric(text) && std::isfinite(toSingle(text));
}

std::string plainNumber(double value, int significant) {
  if (!std::isfinite(value)) return "0";
  if (value == 0.0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", significant - 1, value);
  // buf: [-]d.ddddde[+-]xx  -> digits and exponent
  std::string s(buf);
  bool negative = s.front() == '-';
  if (negative) s.erase(0, 1);
  auto epos = s.find('e');
  int exponent = std::atoi(s.c_str() + epos + 1);
  std::string digits;
  for (std::size_t i = 0; i < epos; ++i)
    if (isDigit(s[i])) digits += s[i];
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out;
  if (exponent >= 0) {
    auto intLen = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= intLen) {
      out = digits + std::string(intLen - digits.size(), '0');
    } else {
      out = digits.substr(0, intLen) + "." + digits.substr(intLen);
    }
  } else {
    out = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  return negative ? "-" + out : out;
}

}  // namespace zel
