#pragma once

#include <string>
#include <vector>

#include "core/run/comparison.h"

namespace zel {

// The annual figures side by side, as zel-cli compare prints them.
std::string comparisonTable(const std::vector<ComparedPlan>& plans);

// The same as JSON: every plan's figures (monthly too), and the differences.
std::string comparisonJson(const std::vector<ComparedPlan>& plans);

}  // namespace zel
