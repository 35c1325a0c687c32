#pragma once

#include <string>

#include "core/base/plan.h"

namespace zel {

// Full: every month rule of the interactive checks, with the year's totals.
// Reduced: the batch checks' walk, blank clearing and numeric fertiliser only.
enum class MonthWalk { Full, Reduced };

struct MonthWalkResult {
  std::string error;         // the first problem; empty when all twelve months pass
  float nitrogen = 0.0F;     // litter N plus commercial N over the year, lb/acre (Full)
  float commercialP = 0.0F;  // commercial P2O5 over the year, lb/acre (Full)
  bool emptied = false;      // an entry of one or two blanks was emptied
};

// Walks January to December, each month wholly before the next; stops at the
// first problem, so blank entries of later months stay as they are.
MonthWalkResult walkMonths(Plan& plan, MonthWalk mode);

}  // namespace zel
