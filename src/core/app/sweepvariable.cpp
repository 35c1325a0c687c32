#include "core/app/sweepvariable.h"

#include <regex>

#include "core/app/planfields.h"
#include "core/base/numeric.h"

namespace zel {

std::optional<SweepVariable> parseSweepVariable(const std::string& text, std::string* error) {
  static const std::regex form(R"(^([A-Za-z]+)(\[([0-9]{1,2})\])?=(.+)$)");
  std::smatch m;
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return std::nullopt;
  };
  if (!std::regex_match(text, m, form)) return fail("\"" + text + "\" is not NAME=V1,V2,...");
  SweepVariable v;
  // The plan's numbers that change a run (not the allocation, which only
  // changes the verdict) and the month table's amounts, named as the plan does.
  const PlanField* single = findPlanField(m[1].str());
  const MonthColumn* column = findMonthColumn(m[1].str());
  if (single && single->number && single->value != &Plan::ALLP)
    v.field = single->member;
  else if (column)
    v.field = column->member;
  else
    return fail("\"" + m[1].str() + "\" is no plan entry a sweep can vary");
  v.label = v.field;
  if (m[2].matched) {
    if (!column) return fail(v.field + " has no months");
    v.month = std::stoi(m[3]);
    if (v.month < 1 || v.month > 12) return fail("the month of " + text + " is not 1 to 12");
    v.label += "[" + std::to_string(v.month) + "]";
  }
  std::string values = m[4];
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = values.find(',', start);
    std::string value = values.substr(start, comma == std::string::npos ? comma : comma - start);
    if (!isNumeric(value) || value.find_first_of(" \t") != std::string::npos)
      return fail("\"" + value + "\" in " + text + " is not a number");
    v.values.push_back(value);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return v;
}

}  // namespace zel
