#pragma once

#include <string>
#include <vector>

#include "core/run/sweep.h"

namespace zel {

// What the search found, in lines each ended by "\n" (the runs not counted).
std::string describeMaxLitter(const MaxLitter& result, int month);

// The sweep's rows under a heading (the variables, then Total P, runoff and
// sediment), as zel-cli sweep prints them: columns aligned to the right, or
// comma-separated with csv. A row without figures shows "-" for them.
std::string sweepTable(const std::vector<SweepVariable>& variables,
                       const std::vector<SweepRow>& rows, bool csv);

}  // namespace zel
