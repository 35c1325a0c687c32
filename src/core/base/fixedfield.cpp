#include "core/base/fixedfield.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/base/numeric.h"

namespace zel {
namespace {

struct Mask {
  int intPlaces = 0;
  int decimals = 0;
  bool point = false;
};

Mask parseMask(std::string_view mask) {
  Mask m;
  auto dot = mask.find('.');
  if (dot == std::string_view::npos) {
    m.intPlaces = static_cast<int>(mask.size());
  } else {
    m.point = true;
    m.intPlaces = static_cast<int>(dot);
    m.decimals = static_cast<int>(mask.size() - dot - 1);
  }
  return m;
}

// |value| rounded to `decimals` places, halves away from zero, as digits
// with a "." when decimals > 0.
std::string roundedMagnitude(double magnitude, int decimals) {
  char buf[512];
  // Only a value near a half at the rounding place can be a tie; the rest
  // round the same way whichever rule applies.
  const double scaled = magnitude * std::pow(10.0, decimals);
  const double fraction = scaled - std::floor(scaled);
  if (std::isfinite(scaled) && std::fabs(fraction - 0.5) > 1e-6 * std::max(1.0, scaled)) {
    std::snprintf(buf, sizeof buf, "%.*f", decimals, magnitude);
    return buf;
  }
  // Exact decimal digits well past the rounding place tell a true tie.
  std::snprintf(buf, sizeof buf, "%.*f", decimals + 40, magnitude);
  std::string exact(buf);
  auto dot = exact.find('.');
  auto tieAt = dot + 1 + static_cast<std::size_t>(decimals);
  bool tie = exact[tieAt] == '5' && exact.find_first_not_of('0', tieAt + 1) == std::string::npos;
  if (tie) {
    // Keep the digits up to the rounding place and carry one upward.
    std::string kept = exact.substr(0, decimals > 0 ? tieAt : dot);
    int i = static_cast<int>(kept.size()) - 1;
    for (; i >= 0; --i) {
      if (kept[static_cast<std::size_t>(i)] == '.') continue;
      if (kept[static_cast<std::size_t>(i)] == '9') {
        kept[static_cast<std::size_t>(i)] = '0';
      } else {
        ++kept[static_cast<std::size_t>(i)];
        break;
      }
    }
    if (i < 0) kept.insert(kept.begin(), '1');
    return kept;
  }
  std::snprintf(buf, sizeof buf, "%.*f", decimals, magnitude);
  return buf;
}

std::string formatNumber(double value, const Mask& m) {
  std::string digits = roundedMagnitude(std::fabs(value), m.decimals);
  auto dot = digits.find('.');
  std::size_t intLen = dot == std::string::npos ? digits.size() : dot;
  if (intLen < static_cast<std::size_t>(m.intPlaces))
    digits.insert(0, static_cast<std::size_t>(m.intPlaces) - intLen, '0');
  bool zero = digits.find_first_not_of("0.") == std::string::npos;
  if (value < 0 && !zero) digits.insert(digits.begin(), '-');
  return digits;
}

// Turns leading zeros into blanks, looking at ten positions at most.
std::string blankLeadingZeros(std::string s) {
  for (std::size_t i = 0; i < 10; ++i) {
    if (i >= s.size()) {
      if (i > 0) s[i - 1] = '0';
      break;
    }
    char c = s[i];
    if (c == '0') {
      s[i] = ' ';
    } else if (c == '.') {
      if (i > 0) s[i - 1] = '0';
      break;
    } else {
      break;
    }
  }
  return s;
}

}  // namespace

std::string FixedField(const FieldValue& value, std::string_view mask) {
  const Mask m = parseMask(mask);
  std::string formatted;
  if (std::holds_alternative<std::monostate>(value)) {
    formatted = formatNumber(0.0, m);
  } else if (const double* d = std::get_if<double>(&value)) {
    formatted = formatNumber(*d, m);
  } else {
    const std::string& text = std::get<std::string>(value);
    if (text == "empty" || text == "null" || text.empty()) {
      formatted = formatNumber(0.0, m);
    } else if (isNumeric(text)) {
      formatted = formatNumber(toNumber(text), m);
    } else {
      formatted = text;
    }
  }
  return blankLeadingZeros(std::move(formatted));
}

}  // namespace zel
