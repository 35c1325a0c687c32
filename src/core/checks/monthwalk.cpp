#include "core/checks/monthwalk.h"

#include "core/base/numeric.h"

namespace zel {
namespace {

constexpr const char* kFertilizerNotNumeric = "Fertilizer rates must be numeric";
constexpr const char* kStockingNotNumeric = "Stocking rates must be Numeric";
constexpr const char* kStockingNegative = "Stocking rates must be Positive";
constexpr const char* kFertilizerNegative = "Fertilizer rates must be Positive";
constexpr const char* kLitterWithoutP = "Litter must contain Phosphorus";

// An entry of one or two blanks is taken for an empty one the planner left.
bool emptyIfBlanks(std::string& text) {
  if (text != " " && text != "  ") return false;
  text.clear();
  return true;
}

bool emptyBlankEntries(MonthRow& row) {
  bool emptied = false;
  for (std::string* text : {&row.GR, &row.LN, &row.LP, &row.CN, &row.CP})
    emptied = emptyIfBlanks(*text) || emptied;
  return emptied;
}

// Amounts go into single-precision totals and the model's files, so one
// beyond the single range is no usable number.
bool badAmount(const std::string& text) {
  return !text.empty() && !isSingleNumeric(text);
}

bool negative(const std::string& text) {
  return !text.empty() && toNumber(text) < 0;
}

float amount(const std::string& text) {
  return text.empty() ? 0.0F : toSingle(text);
}

// The rules of one month after its blanks were emptied; empty when it passes.
std::string checkMonth(const MonthRow& row, MonthWalk mode, MonthWalkResult& totals) {
  if (badAmount(row.LP) || badAmount(row.LN) || badAmount(row.CP) || badAmount(row.CN))
    return kFertilizerNotNumeric;
  if (mode == MonthWalk::Reduced) return {};
  // The management file takes the stocking rate as a single-precision number too.
  if (!row.GR.empty() && !isSingleNumeric(row.GR)) return kStockingNotNumeric;
  if (negative(row.GR)) return kStockingNegative;
  if (negative(row.CN) || negative(row.LN) || negative(row.CP) || negative(row.LP))
    return kFertilizerNegative;
  totals.nitrogen += amount(row.LN);
  totals.nitrogen += amount(row.CN);
  totals.commercialP += amount(row.CP);
  if (!row.LN.empty() && row.LP.empty()) return kLitterWithoutP;
  return {};
}

}  // namespace

MonthWalkResult walkMonths(Plan& plan, MonthWalk mode) {
  MonthWalkResult result;
  for (MonthRow& row : plan.months) {
    if (emptyBlankEntries(row)) result.emptied = true;
    result.error = checkMonth(row, mode, result);
    if (!result.error.empty()) break;
  }
  return result;
}

}  // namespace zel
