#include "core/results/figuretext.h"

#include "core/base/fixedfield.h"
#include "core/base/trim.h"
#include "core/results/reportparts.h"

namespace zel {

std::string figureText(double value, const char* mask) {
  return std::string(trimmed(FixedField(value, mask), " "));
}

std::string allocationShare(const ReportFigures& f) {
  return figureText(f.pct + 100.0, "0.0");
}

std::string verdictWords(const ReportFigures& f) {
  if (!allocationSet(f)) return "no allocation set";
  if (exceeded(f)) return "allocation exceeded by " + figureText(f.pct, "0.0") + "%";
  return "within allocation (" + allocationShare(f) + "% of allocation)";
}

std::string yearsOverText(const ReportFigures& f) {
  const auto worst = f.worstYear();
  if (!worst) return {};
  return "Years over the allocation: " + std::to_string(f.yearsOverAllocation()) + " of " +
         std::to_string(f.years.size()) + "; worst year " + std::to_string(worst->year) + " with " +
         figureText(worst->totalP, "0.00") + " lb/acre";
}

}  // namespace zel
