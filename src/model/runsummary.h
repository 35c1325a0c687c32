#pragma once

#include <string>
#include <vector>

#include "model/inputs.h"
#include "model/simulation.h"

namespace swat {

// The lines of "output.std", the readable run summary: the run's inputs, a
// monthly table for every year, the annual table, average monthly values, the
// water, phosphorus and nitrogen balances, and the HRU statistics line whose
// columns 153-158 hold the average annual harvested yield (t/ha). For a run of
// 16 years that line is line 465; everything of varying length (soil layers,
// the schedule) follows it.
std::vector<std::string> runSummaryLines(const Inputs& in, const Simulation& sim);

}  // namespace swat
