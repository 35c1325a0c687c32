#pragma once

#include <string>
#include <vector>

#include "core/base/plan.h"

namespace zel {

// Where the input checks stopped: the field the planner has to revise. The
// checks themselves only name the problem; this finds its place by running
// the same rules on copies of the plan, so it never changes the plan.
struct CheckLocation {
  std::string control;  // the object name of the window's control ("Area", "LP(2)")
  int month = -1;       // 0–11 for an entry of the month table, else -1
  std::string column;   // the month table's column ("Litter P2O5"), or the field's label
  std::string error;    // the problem as the checks name it
  std::string detail;   // more about it where the message says little (the nitrogen sum)
};

// The first problem of the interactive checks in plan; nothing found: an
// empty control.
CheckLocation locateCheckError(const Plan& plan);

// Every problem the interactive checks find in plan, each field and month
// entry on its own, the first one first (the one the checks stop at).
std::vector<CheckLocation> locateCheckProblems(const Plan& plan);

// "March, Litter P2O5" or "Field Area (Acres)"; empty when the place is unknown.
std::string placeName(const CheckLocation& where);

// "March, Litter P2O5: Fertilizer rates must be numeric" or
// "Field Area (Acres): Area must be numeric".
std::string describe(const CheckLocation& where);

}  // namespace zel
