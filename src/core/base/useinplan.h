#pragma once

#include <optional>
#include <string>

namespace zel {

// A fertiliser calculator's result sent into one month of the plan on the
// main window: the nitrogen (as N) and phosphate (as P2O5), lb/acre, of
// poultry litter or of commercial fertiliser.
struct MonthAmounts {
  int month = 0;  // 0 = January … 11 = December
  bool litter = true;
  std::string nitrogen;
  std::string phosphate;
};

// The local socket the main window listens on for its user.
std::string useInPlanSocketName();

// One line: "use-in-plan MONTH litter|commercial N P2O5".
std::string formatUseInPlan(const MonthAmounts& amounts);
// Nothing unless the line is exactly that, with a month 0–11 and two
// non-negative numbers.
std::optional<MonthAmounts> parseUseInPlan(const std::string& line);

}  // namespace zel
