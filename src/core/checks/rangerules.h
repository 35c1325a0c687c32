#pragma once

#include <optional>
#include <string>

#include "core/base/plan.h"

namespace zel {

// The checks after the defined ones: every value the model's input files
// cannot hold, or the model would refuse, is refused here first, naming the
// field, the month and the range allowed. The limits live here and nowhere
// else.

// The P allocation, lb/acre/year: above this no field is planned, and a
// verdict against it would mean nothing.
inline constexpr double kMaxAllocation = 1000;

// Where a range problem lies: the plan's member ("SL", "GR") and, for an
// entry of the month table, its month 0–11.
struct RangeProblem {
  std::string message;
  std::string member;
  int month = -1;
};

// The first value out of its range, in the order of the fields (owner to
// yield goal) and then January to December; nothing when every value fits.
std::optional<RangeProblem> firstRangeProblem(const Plan& plan);

// Whether an allocation text is one the checks accept: a number from 0 to
// kMaxAllocation.
bool allocationInRange(const std::string& text);

}  // namespace zel
