#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "core/app/session.h"
#include "core/app/sweepvariable.h"
#include "core/base/host.h"
#include "core/base/plan.h"
#include "core/platform/cancelsource.h"
#include "core/platform/processcontrol.h"
#include "core/results/reportfigures.h"
#include "core/run/workerhost.h"

namespace zel {

// What one run of a plan gave, for tables and searches over many runs.
struct PlanFigures {
  bool reported = false;  // the model ran and its output could be read
  double totalP = 0;      // lb/acre/year, as the report gives it
  double runoff = 0;      // in/year
  double sediment = 0;    // t/acre/year
  bool withinAllocation = false;
  ReportFigures report;           // all the report's figures (hasTable once reported)
  std::string problem;            // why there are no figures: the plan's check, say
  std::vector<Message> messages;  // what the run would have shown, in order
};

// A caller's hold on runs in progress: cancel stop and the running models
// end and no further plan starts (those not started get the problem "the run
// was cancelled"); runsDone counts the plans finished, for a progress display
// on another thread. One control serves one solve or search.
struct RunControl {
  CancelSource stop;
  std::atomic<int> runsDone{0};
};

// Runs every plan with the session's settings (the batch checks, the writers,
// the model, the summary report in the working folder), jobs at a time, each
// running plan in a working folder of its own under workRoot (empty: a
// temporary folder). The figures come back in the plans' order. The job
// folders go again at the end, so the system clock stamps their files.
// processes: how the model is started (null: systemProcesses()).
std::vector<PlanFigures> runPlans(const Session& session, const std::vector<Plan>& plans, int jobs,
                                  const std::string& workRoot = {},
                                  ProcessControl* processes = nullptr,
                                  RunControl* control = nullptr);

// Sets the variable to value in plan. False, with *error, when a month entry
// without a month finds no month of the plan that has it.
bool applySweepValue(Plan& plan, const SweepVariable& variable, const std::string& value,
                     std::string* error);

struct SweepRow {
  std::vector<std::string> values;  // one per variable, in their order
  PlanFigures figures;
};

// Every combination of the variables' values (the first variable changing
// slowest), run on the session's plan. Nothing, with *error, when a value
// cannot be applied.
std::optional<std::vector<SweepRow>> sweepPlan(const Session& session,
                                               const std::vector<SweepVariable>& variables,
                                               int jobs, std::string* error,
                                               ProcessControl* processes = nullptr);

// What holds a litter rate where it is.
enum class LitterLimit {
  Phosphorus,  // one lb/acre more and Total P exceeds the allocation
  Nitrogen,    // one lb/acre more and the year's nitrogen exceeds the plan's limit
  Checks,      // one lb/acre more and another of the plan's checks refuses the plan
  UpperEnd,    // the upper end of the search
};

// One rate the search ran and its Total P.
struct LitterRun {
  int rate = 0;  // lb/acre P2O5
  double totalP = 0;
  bool within = false;
};

// The largest litter rate r such that every rate from 0 to r keeps the plan
// within its allocation and passes its checks.
struct MaxLitter {
  std::string problem;        // the search could not be made: no litter month, a failed run
  bool noneWithin = false;    // even without litter Total P exceeds the allocation
  bool atUpperEnd = false;    // the upper end of the search is still within
  int rate = 0;               // lb/acre P2O5, the largest within
  double nitrogenRatio = 1;   // lb N per lb P2O5 given with the litter
  bool ratioAssumed = false;  // the plan has no litter to take the ratio from: 1
  double totalPAtRate = 0;
  double totalPAbove = 0;  // at rate + 1 (when that was run)
  double totalPWithout = 0;
  double allocation = 0;
  int runs = 0;
  LitterLimit limit = LitterLimit::Phosphorus;
  std::string checkProblem;      // the check that refuses rate + 1 (Nitrogen, Checks)
  double nitrogenLimit = 0;      // lb/acre/year, the plan's (Nitrogen)
  bool notMonotone = false;      // Total P fell somewhere as the rate grew
  std::vector<LitterRun> curve;  // every rate run, by rate
  ReportFigures atRate;          // the run at the rate (years included)
};

inline constexpr int kMaxLitterUpperEnd = 2000;
// The rates scanned before the search narrows: every rate from 0 to the
// first of these that exceeds is taken as the response between them.
inline constexpr int kMaxLitterGridStep = 50;

struct MaxLitterRequest {
  int month = 0;  // 1–12: the rate goes into that month; 0: the plan's litter months
  std::optional<double> nitrogenRatio;  // lb N per lb P2O5; none: the plan's own
  int jobs = 1;                         // runs at once; the answer does not depend on it
  ProcessControl* processes = nullptr;  // null: systemProcesses()
  RunControl* control = nullptr;
};

// Searches, by runs of the model, the largest whole litter P2O5 rate (lb/acre,
// to 1 lb) up to kMaxLitterUpperEnd such that every rate from 0 to it stays
// within the plan's allocation and passes the plan's checks (with the session's
// checks on): a grid of rates kMaxLitterGridStep apart up to the first that
// exceeds, then the rates between the last two narrowed three at a time. The
// probes do not depend on the number of jobs, so neither does the answer.
// month 1–12: the rate goes into that month, the other months stay; 0: the
// plan's litter months share it in their proportions, the rate being their sum.
// N goes with the P2O5 in the given ratio, else in the plan's own (each month
// keeping its own when the plan's litter months share the rate).
MaxLitter maxLitter(const Session& session, const MaxLitterRequest& request);
MaxLitter maxLitter(const Session& session, int month, int jobs,
                    ProcessControl* processes = nullptr);

// The plan's first problem with its checks (the window's, quietly), or empty.
std::string planCheckProblem(const Plan& plan);

// The plan with its litter set to rate as maxLitter sets it.
Plan withLitterRate(const Plan& plan, int month, double rate, double nitrogenRatio);

// The same with N in the given ratio in every month, also when the plan's
// litter months share the rate.
Plan withLitterAnalysis(const Plan& plan, int month, double rate, double nitrogenRatio);

}  // namespace zel
