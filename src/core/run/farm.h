#pragma once

#include <string>
#include <vector>

#include "core/app/session.h"
#include "core/base/host.h"
#include "core/base/litteranalysis.h"
#include "core/base/plan.h"
#include "core/platform/processcontrol.h"
#include "core/results/reportfigures.h"
#include "core/run/sweep.h"

namespace zel {

// One field of a farm: its plan file and its P allocation.
struct FarmField {
  std::string plan;        // the plan file, as the planner named it
  std::string path;        // where it is read from (plan, or resolved against a farm file)
  std::string allocation;  // lb/acre/year
};

// Litter analysis, lb per ton.
struct LitterAnalysis {
  double nitrogen = kDefaultLitterN;
  double p2o5 = kDefaultLitterP2O5;
  double ratio() const { return nitrogen / p2o5; }  // lb N per lb P2O5
};

struct FarmRequest {
  std::vector<FarmField> fields;
  double litterTons = 0;  // tons a year
  LitterAnalysis perTon;
  int month = 0;  // 1–12: the litter goes into that month; 0: the plan's litter months
};

// What holds a field's rate where the farm's answer puts it.
enum class FieldLimit {
  Phosphorus,    // more litter and Total P exceeds the allocation (or does without any)
  Nitrogen,      // more litter and the year's N exceeds the plan's limit
  Checks,        // more litter and another of the plan's checks refuses the plan
  UpperEnd,      // the upper end of the search
  LitterRanOut,  // the field could take more; the farm's litter is all placed
};

struct FieldAnswer {
  FarmField field;
  std::string name;  // the plan file's name
  Plan plan;         // as loaded, with the field's allocation
  double acres = 0;
  double allocation = 0;
  std::string problem;  // why the field has no answer (load, checks, model)
  // Where a field without an answer stopped, as for a comparison.
  enum class Stop { None, Plan, Model } stop = Stop::None;
  bool ok() const { return problem.empty(); }

  MaxLitter largest;      // the field's largest safe rate and its loss curve
  double rateP2O5 = 0;    // lb/acre placed
  double rateN = 0;       // lb/acre with it
  double litterTons = 0;  // tons a year
  FieldLimit limit = FieldLimit::Phosphorus;
  ReportFigures figures;  // the run at the rate placed (years included)
};

struct FarmAnswer {
  std::vector<FieldAnswer> fields;
  LitterAnalysis perTon;
  int month = 0;
  double litterAvailable = 0;  // tons a year
  double litterPlaced = 0;
  double litterLeft = 0;  // must leave the farm
  double farmTotalP = 0;  // lb a year: Σ Total P × acres of the fields with figures
  bool stopped = false;   // the planner stopped the solving
  int runs = 0;           // runs of the model
  bool ok() const;        // every field has its answer and the solving was not stopped
};

// The share of each field and what it loses, for one placement of the litter.
struct Placement {
  std::vector<double> rates;  // lb/acre P2O5, one per field
  double farmTotalP = 0;      // lb a year, from the fields' loss curves
};

// Places lb P2O5 on the fields so that the farm's Total P (Σ acres × the
// field's loss curve, straight between the rates run) is least: the lower
// convex hull of each curve, filled in order of its slope. Each field takes
// at most its largest safe rate. curves: by field, rates rising, from 0.
Placement placeLitter(const std::vector<std::vector<LitterRun>>& curves,
                      const std::vector<double>& acres, double poundsP2O5);

// Total P on a curve at a rate, straight between the rates run.
double lossAt(const std::vector<LitterRun>& curve, double rate);

// Solves the farm: per field (loaded with the batch loader, its allocation
// set) the largest safe rate with N in the litter's ratio and its loss curve
// (fields side by side, jobs runs at once in all), then the placement of the
// litter available, then a run of every field at its rate for its figures.
// The installation is not checked here (the caller checks it once). Nothing
// is shown: the runs' job folders go at the end, so the system clock dates
// their reports.
FarmAnswer solveFarm(const Session& session, const FarmRequest& request, int jobs,
                     ProcessControl* processes = nullptr, RunControl* control = nullptr);

// The field's plan with the rate placed, as the farm's answer would write it.
Plan planWithFarmRate(const FieldAnswer& field, const LitterAnalysis& perTon, int month);

// "phosphorus", "nitrogen", "plan checks", "search end", "litter ran out".
std::string limitText(FieldLimit limit);

}  // namespace zel
