#pragma once

#include <string_view>

namespace zel {

// The text without blanks at either end. Blanks are space and tab unless the
// caller names others (a line of a desktop file also drops a CR).
inline std::string_view trimmed(std::string_view text, std::string_view blanks = " \t") {
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

}  // namespace zel
