#pragma once

#include <string>
#include <vector>

#include "core/app/session.h"
#include "core/base/host.h"
#include "core/base/plan.h"
#include "core/results/reportfigures.h"

namespace zel {

// One plan of a scenario comparison and what its run came to.
struct ComparedPlan {
  std::string name;  // the plan file's name, or "Current plan"
  std::string path;  // the plan file; empty for the plan on the window
  Plan plan;
  ReportFigures figures;  // hasTable once its report was written
  std::string problem;    // why there are no figures (load, checks, model)
  // Where a plan without figures stopped.
  enum class Stop { None, Plan, Integrity, Model } stop = Stop::None;
  bool ok() const { return problem.empty() && figures.hasTable; }
};

// Up to this many plans are compared at once: the current one and three saved ones.
inline constexpr std::size_t kMaxComparedPlans = 4;

// Reads a saved plan for a comparison: the plan file's fields, with the
// allocation given (plan files do not carry it). On failure *problem says why.
ComparedPlan comparedPlanFromFile(const std::string& path, const std::string& allocation);

// Runs every plan with the session's options and weather, side by side
// through the batch engine (as many at once as there are processors), each
// in a working folder of its own under workRoot (empty: a temporary folder),
// so that bin is neither written nor locked. The installation is checked
// once; the quiet batch checks run first and a plan that fails them is not
// run. What a run would have shown is shown afterwards, plan by plan.
void runComparison(const Session& session, Host& host, std::vector<ComparedPlan>& plans,
                   const std::string& workRoot = {});

// One input that differs: its label and each plan's value (empty: none).
struct InputDifference {
  std::string label;
  std::vector<std::string> values;
};
// The inputs that differ between the plans, in the order of the plan's
// fields, then month by month.
std::vector<InputDifference> inputDifferencesByField(const std::vector<ComparedPlan>& plans);

// The same, one line per field, "Label: a | b | c".
std::vector<std::string> inputDifferences(const std::vector<ComparedPlan>& plans);

// The same differences as rows of a table with a column per plan, the
// management (the month table) first, then the field's description.
std::vector<InputDifference> inputDifferenceRows(const std::vector<ComparedPlan>& plans);

}  // namespace zel
