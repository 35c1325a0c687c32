#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/app/session.h"
#include "core/base/host.h"
#include "core/base/plan.h"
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

// Runs every plan with the session's settings (the batch checks, the writers,
// the model, the summary report in the working folder), jobs at a time, each
// running plan in a working folder of its own under workRoot (empty: a
// temporary folder). The figures come back in the plans' order. The job
// folders go again at the end, so the system clock stamps their files.
// processes: how the model is started (null: systemProcesses()).
std::vector<PlanFigures> runPlans(const Session& session, const std::vector<Plan>& plans, int jobs,
                                  const std::string& workRoot = {},
                                  ProcessControl* processes = nullptr);

// One plan entry a sweep varies: a field of the plan (STP, MINF, slope, SL,
// YG, Area) or a month entry (GR, LN, LP, CN, CP) of one month ("LP[4]": April)
// or, without a month, of every month whose entry the plan sets.
struct SweepVariable {
  std::string label;  // as named on the command line
  std::string field;
  int month = 0;  // 1–12; 0: the plan field, or every month that has the entry
  std::vector<std::string> values;
};

// Reads "NAME=V1,V2,…". Nothing, with *error, when the name is unknown, the
// month is not 1–12, or a value is not a number.
std::optional<SweepVariable> parseSweepVariable(const std::string& text, std::string* error);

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

// The largest litter rate that keeps the plan within its allocation.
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
};

inline constexpr int kMaxLitterUpperEnd = 2000;

// Searches, by runs of the model, the whole litter P2O5 rate (lb/acre, to
// 1 lb) up to kMaxLitterUpperEnd whose predicted Total P stays within the
// plan's allocation. month 1–12: the rate goes into that month, the other
// months stay; 0: the plan's litter months are scaled together, the rate being
// their sum. N goes with the P2O5 in the plan's ratio. jobs runs at once
// narrow the range each round.
MaxLitter maxLitter(const Session& session, int month, int jobs,
                    ProcessControl* processes = nullptr);

// What the search found, in lines each ended by "\n" (the runs not counted).
std::string describeMaxLitter(const MaxLitter& result, int month);

// The plan with its litter set to rate as maxLitter sets it.
Plan withLitterRate(const Plan& plan, int month, double rate, double nitrogenRatio);

}  // namespace zel
