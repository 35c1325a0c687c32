#include "core/checks/formchecker.h"

#include "core/checks/fieldrules.h"
#include "core/checks/monthwalk.h"
#include "core/checks/rangerules.h"
#include "core/checks/yearrules.h"

namespace zel {
namespace {

// The range checks follow the defined ones: a plan they refuse would have
// been refused later by a writer or the model.
std::string rangeError(const Plan& plan) {
  auto problem = firstRangeProblem(plan);
  return problem ? problem->message : std::string();
}

}  // namespace

int checkentries(Plan& plan, Host& host) {
  host.setStatus("Checking Entries");
  std::string error =
      applyFieldRules(plan, [&host](const std::string& text) { host.message(text); });
  if (error.empty()) {
    MonthWalkResult walk = walkMonths(plan, MonthWalk::Full);
    if (walk.emptied) host.planChanged();
    error = walk.error;
    if (error.empty()) error = nitrogenError(plan, walk.nitrogen);
    if (error.empty()) {
      std::string warning = commercialPhosphorusWarning(plan, walk.commercialP);
      if (!warning.empty()) host.message(warning);
    }
    if (error.empty()) error = rangeError(plan);
  }
  if (!error.empty()) host.message(error, Icon::Critical);
  const int result = error.empty() ? 0 : 1;
  host.setStatus(result != 0 ? "One or more problems found, revise inputs" : "All entries ok");
  return result;
}

std::string checkbatch(Plan& plan) {
  std::string error = applyFieldRules(plan, nullptr);
  if (!error.empty()) return error;
  // Batch keeps no totals, so neither the nitrogen nor the phosphorus rule runs.
  error = walkMonths(plan, MonthWalk::Reduced).error;
  if (!error.empty()) return error;
  return rangeError(plan);
}

}  // namespace zel
