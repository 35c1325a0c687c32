#pragma once

#include <string>

#include "core/app/session.h"
#include "core/results/swatoutput.h"

namespace zel {

// The table monthly.txt that the detailed report leaves in the application
// folder: its header and one row for each processed line of basins.sbs.
inline constexpr const char* kMonthlyHeader = "Month,Precip,Runoff,Sediment,Solp,Sedp,Orgp,Biomass";

// Where the run of the session leaves the table: the application folder, or
// the run's working folder of its own, so that runs side by side never share one.
std::string monthlyTablePath(const Session& session);

// The line's own values (no means): inches, t/acre, phosphorus × 0.446, biomass × 0.75.
std::string monthlyRow(const SbsLine& line);

}  // namespace zel
