#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zel {

// One plan entry a sweep varies: a field of the plan (STP, MINF, slope, SL,
// YG, Area) or a month entry (GR, LN, LP, CN, CP) of one month ("LP[4]": April)
// or, without a month, of every month whose entry the plan sets.
struct SweepVariable {
  std::string label;  // as named on the command line
  std::string field;
  int month = 0;  // 1–12; 0: the plan field, or every month that has the entry
  std::vector<std::string> values;
};

// Reads "NAME=V1,V2,…". Nothing, with *error, when the name is unknown, the
// month is not 1–12, or a value is not a number.
std::optional<SweepVariable> parseSweepVariable(const std::string& text, std::string* error);

}  // namespace zel
