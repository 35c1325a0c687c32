#pragma once

#include <optional>
#include <string>

#include "core/base/plan.h"

namespace zel {

// The nitrogen the yield goal needs, lb/acre: YG times the forage's need per
// ton. Nothing for a forage text that is none of "Warm", "Cool", "Mixed".
std::optional<double> nitrogenRequirement(const Plan& plan);

// The nitrogen rule: the error message when the year's nitrogen exceeds the
// requirement, empty otherwise.
std::string nitrogenError(const Plan& plan, float nitrogenTotal);

// The commercial phosphorus rule: the warning, or empty when it does not apply.
std::string commercialPhosphorusWarning(const Plan& plan, float commercialPTotal);

}  // namespace zel
