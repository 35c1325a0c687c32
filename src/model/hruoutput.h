#pragma once

#include <string>
#include <vector>

#include "model/inputs.h"
#include "model/simulation.h"

namespace swat {

// The lines of "basins.sbs": nine heading lines (the last names the columns),
// a line per month, a line per year (its month field holding the year) and a
// closing line of annual averages (its month field holding the number of
// years). Columns: LULC 1-4, HRU 5-9, GIS 10-19, SUB 20-24, MGT 25-28,
// MON 29-32, AREA 33-42, then ten-character fields from PRECIP at 43.
std::vector<std::string> hruOutputLines(const Inputs& in, const Simulation& sim);

}  // namespace swat
