#pragma once

#include <string>

#include "core/base/plan.h"
#include "support/tempdir.h"

namespace zel::bench {

// Copies the staged installation (data, CHK, the model; the example plans
// too when withPlans) into app, so a benchmark never writes the staged folder.
void copyStagedInstallation(const std::string& staged, const test::TempAppDir& app, bool withPlans);

// A shipped example plan, loaded as the batch loads it; ends the benchmark
// when it cannot be read.
Plan stagedPlan(const std::string& staged, const std::string& name);

// count plans made from the three shipped ones, each with its own STP and
// April litter, as plan00000.zel … in folder.
void writeVariedPlans(const std::string& staged, const std::string& folder, int count);

}  // namespace zel::bench
