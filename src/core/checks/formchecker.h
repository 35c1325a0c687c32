#pragma once

#include <string>

#include "core/base/host.h"
#include "core/base/plan.h"

namespace zel {

// The checks before a run from the window: warnings in plain boxes, the first
// error in an error box, progress in the status box. Month entries of one or
// two blanks are emptied on the way; after the defined checks come the range
// checks (rangerules.h). 0 when no error was found, else 1.
int checkentries(Plan& plan, Host& host);

// The quiet twin for batch runs: the same errors on single fields, the reduced
// month walk, the range checks, no warnings, nothing shown. The first problem's message, or
// empty when the plan passes.
std::string checkbatch(Plan& plan);

}  // namespace zel
