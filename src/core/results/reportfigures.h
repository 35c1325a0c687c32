#pragma once

namespace zel {

// The figures behind a report's verdict, for callers that print them.
struct ReportFigures {
  bool incompleteRun = false;  // the model's output was missing or unusable
  double totalP = 0;           // lb/acre/year
  double allocation = 0;       // as compared: 0.0001 when the plan's is not above 0
  double pct = 0;              // (Total P − allocation) ÷ allocation × 100
};

}  // namespace zel
