#pragma once

#include <string>

#include "core/base/plan.h"
#include "support/tempdir.h"

namespace zel::test {

// A plan that passes the batch checks and that the writers of
// writeSmallInstall accept (soil "BaB  BATES", forage "Cool").
Plan batchPlan(const std::string& owner = "Ann Owner");

// Writes plan as a plan file of the current version.
void writePlanFile(const std::string& path, const Plan& plan);

// Writes plan as a version 1.X file: line 11 "1" and no version line.
void writeVersion1PlanFile(const std::string& path, const Plan& plan);

// A stand-in model at app/model: it copies a year of prepared output (Total P
// 9.37 lb/acre) from app/staged into its current folder and adds a line to
// app/model-runs.log. Returns its path.
std::string writeStagedModel(const TempAppDir& app);

// How often the stand-in model ran.
int stagedModelRuns(const TempAppDir& app);

}  // namespace zel::test
