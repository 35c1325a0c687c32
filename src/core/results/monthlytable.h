#pragma once

#include <string>

#include "core/results/swatoutput.h"

namespace zel {

// The table monthly.txt that the detailed report leaves in the application
// folder: its header and one row for each processed line of basins.sbs.
inline constexpr const char* kMonthlyHeader = "Month,Precip,Runoff,Sediment,Solp,Sedp,Orgp,Biomass";

// The line's own values (no means): inches, t/acre, phosphorus × 0.446, biomass × 0.75.
std::string monthlyRow(const SbsLine& line);

}  // namespace zel
