#pragma once

#include <functional>
#include <string>

#include "core/base/plan.h"

namespace zel {

// Called with the text of each warning met; none to skip the warnings.
using WarningSink = std::function<void(const std::string&)>;

// The rules on the single fields of the plan (owner to yield goal), in their
// order. Each warning goes to warn when one is given; the first error ends the
// walk and its message is returned. Empty: no error.
std::string applyFieldRules(const Plan& plan, const WarningSink& warn);

}  // namespace zel
