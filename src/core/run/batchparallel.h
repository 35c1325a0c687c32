#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/run/batchrun.h"

namespace zel {

// Parts of the batch engine shared by its two ways of running a list.

// Counts what became of one plan.
void tallyBatchOutcome(BatchResult& result, BatchPlanOutcome outcome);

// Counts the plans of names from first on as not run (the batch was stopped).
void countNotRun(BatchResult& result, const std::vector<std::string>& names, std::size_t first);

// The plan's output file is newer than the plan file.
bool batchPlanIsCurrent(const std::string& planPath);

// Runs names settings.jobs at a time, each running plan in a working folder
// of its own, and takes the results in list order: the messages a plan gave,
// its tally, the plan and the progress steps reach host and progress exactly
// as the one-at-a-time batch gives them. Fills result; tells no closing box.
void runbatchparallel(Session& session, Host& host, ProcessControl& processes,
                      const std::vector<std::string>& names, const BatchSettings& settings,
                      const BatchProgress& progress, BatchResult& result, Clock& clock);

}  // namespace zel
