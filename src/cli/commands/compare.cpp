#include "cli/commands/compare.h"

#include <cstdio>
#include <string>

#include "core/output/comparisontable.h"
#include "core/results/reportparts.h"
#include "core/run/comparison.h"

namespace zel::cli {
namespace {

int exitStatus(const std::vector<ComparedPlan>& plans) {
  int status = kDone;
  for (const auto& p : plans) {
    if (p.ok()) continue;
    switch (p.stop) {
      case ComparedPlan::Stop::Integrity:
        return kIntegrityFailed;
      case ComparedPlan::Stop::Model:
        status = kIncompleteRun;
        break;
      default:
        if (status == kDone) status = kPlanFailed;
    }
  }
  return status;
}

}  // namespace

int compareCommand(const CliArgs& args, Session& session, ConsoleHost& host) {
  if (args.args.size() < 2 || args.args.size() > kMaxComparedPlans) {
    std::fprintf(stderr, "zel-cli: compare takes two to four plan files\n\n%s", kUsage);
    return kUsageError;
  }
  std::vector<ComparedPlan> plans;
  for (const auto& path : args.args) {
    plans.push_back(comparedPlanFromFile(path, session.plan.ALLP));
    // A given allocation stands for every plan, whatever its file carries.
    if (session.allocationGiven) plans.back().plan.ALLP = *session.allocationGiven;
  }

  // --workdir names the folder the plans' working folders go in; else a
  // temporary folder holds them for the comparison's time.
  const std::string root = session.workDir;
  session.workDir.clear();
  runComparison(session, host, plans, root);

  const std::string out = args.json ? comparisonJson(plans) : comparisonTable(plans);
  std::fputs(out.c_str(), stdout);
  std::fflush(stdout);
  bool allocationMissing = false;
  for (const auto& p : plans)
    allocationMissing = allocationMissing || reportAllocation(p.plan) < 0.001F;
  if (allocationMissing)
    std::fprintf(stderr,
                 "zel-cli: note: the P allocation is 0 (neither --allocation nor line 14 of the "
                 "plan file gives one), so the verdicts compare Total P with 0.0001; give the "
                 "field's allocation with --allocation\n");
  // Stopped by a signal: the models running were ended; what ran is shown.
  if (ConsoleHost::interrupted()) return kInterrupted;
  return exitStatus(plans);
}

}  // namespace zel::cli
