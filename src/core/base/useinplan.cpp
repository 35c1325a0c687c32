#include "core/base/useinplan.h"

#include <unistd.h>

#include <sstream>

#include "core/base/numeric.h"

namespace zel {

std::string useInPlanSocketName() {
  // One per user: another user's calculator never writes into this plan.
  return "zel-calculator-use-in-plan-" + std::to_string(getuid());
}

std::string formatUseInPlan(const MonthAmounts& amounts) {
  return "use-in-plan " + std::to_string(amounts.month) + " " +
         (amounts.litter ? "litter" : "commercial") + " " + amounts.nitrogen + " " +
         amounts.phosphate + "\n";
}

std::optional<MonthAmounts> parseUseInPlan(const std::string& line) {
  std::istringstream in(line);
  std::string word, month, kind, extra;
  MonthAmounts a;
  if (!(in >> word >> month >> kind >> a.nitrogen >> a.phosphate) || (in >> extra))
    return std::nullopt;
  if (word != "use-in-plan" || (kind != "litter" && kind != "commercial")) return std::nullopt;
  if (month.size() > 2 || month.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  a.month = std::stoi(month);
  if (a.month > 11) return std::nullopt;
  a.litter = kind == "litter";
  for (const std::string* amount : {&a.nitrogen, &a.phosphate})
    if (!isSingleNumeric(*amount) || toNumber(*amount) < 0) return std::nullopt;
  return a;
}

}  // namespace zel
