#include "core/checks/rangerules.h"

#include <algorithm>
#include <string_view>

#include "core/base/choices.h"
#include "core/base/numeric.h"

namespace zel {
namespace {

struct Limit {
  double low;
  double high;
  const char* unit;
};

// The model reads the slope length in metres (the writer divides by 3.28)
// and takes up to 10000 m; under a foot is no field.
constexpr Limit kSlopeLength{1, 32000, "ft"};
// The management file holds the minimum biomass (lb/acre ÷ 0.892, kg/ha) in
// eight characters with two decimals: at most 99999.99 kg/ha.
constexpr Limit kMinForage{0, 89000, "lb/acre"};
constexpr Limit kAllocation{0, kMaxAllocation, "lb/acre/year"};
// A fertiliser amount (lb/acre × 1.12, and × 0.44 for P2O5, in kg/ha) has
// eight characters with three decimals: at most 9999.999 kg/ha.
constexpr Limit kNitrogen{0, 8900, "lb/acre"};
constexpr Limit kP2O5{0, 20000, "lb/acre"};
// Grazing eats 28 kg/ha a day for each AU/acre, in the same eight characters.
constexpr Limit kStocking{0, 350, "AU/acre"};

std::string rangeText(const Limit& l) {
  return plainNumber(l.low) + " to " + plainNumber(l.high) + " " + l.unit;
}

bool within(const std::string& text, const Limit& l) {
  if (!isNumeric(text)) return false;
  const double v = toNumber(text);
  return v >= l.low && v <= l.high;
}

struct SingleLimit {
  std::string Plan::*field;
  const char* member;
  const char* label;
  Limit limit;
};

// In the order of the window's fields.
const SingleLimit kSingleLimits[] = {
    {&Plan::SL, "SL", "Field Slope Length", kSlopeLength},
    {&Plan::MINF, "MINF", "Min Dry Forage", kMinForage},
    {&Plan::ALLP, "ALLP", "P Allocation", kAllocation},
};

struct MonthLimit {
  std::string MonthRow::*field;
  const char* member;
  const char* label;
  Limit limit;
};

// In the order of the month table's columns.
const MonthLimit kMonthLimits[] = {
    {&MonthRow::GR, "GR", "Stocking Rate", kStocking},
    {&MonthRow::LN, "LN", "Litter N", kNitrogen},
    {&MonthRow::LP, "LP", "Litter P2O5", kP2O5},
    {&MonthRow::CN, "CN", "Commercial N", kNitrogen},
    {&MonthRow::CP, "CP", "Commercial P2O5", kP2O5},
};

template <typename Items>
bool listed(const Items& items, const std::string& text) {
  return std::find(items.begin(), items.end(), text) != items.end();
}

// The writers find the soil by its series name (from the sixth character):
// it must be the series of a soil of the list, whatever stands before it (a
// version 1.X plan has blanks there, a typed soil another map symbol).
bool seriesListed(const std::string& soil) {
  const std::string_view series = soilSeriesName(soil);
  return !series.empty() &&
         std::any_of(kSoilItems.begin(), kSoilItems.end(),
                     [&](std::string_view item) { return soilSeriesName(item) == series; });
}

}  // namespace

std::optional<RangeProblem> firstRangeProblem(const Plan& plan) {
  if (!seriesListed(plan.Soil))
    return RangeProblem{"Dominant Soil \"" + plan.Soil + "\" names no soil series of the list",
                        "Soil"};
  if (!listed(kForageItems, plan.Forage))
    return RangeProblem{"Forage Type \"" + plan.Forage + "\" must be one of Warm, Cool and Mixed",
                        "Forage"};
  for (const SingleLimit& s : kSingleLimits)
    if (!within(plan.*s.field, s.limit))
      return RangeProblem{std::string(s.label) + " must be a number from " + rangeText(s.limit),
                          s.member};
  for (std::size_t m = 0; m < plan.months.size(); ++m) {
    for (const MonthLimit& c : kMonthLimits) {
      const std::string& text = plan.months[m].*c.field;
      if (text.empty() || within(text, c.limit)) continue;
      return RangeProblem{std::string(c.label) + " of " + std::string(kMonthLabels[m]) +
                              " must be a number from " + rangeText(c.limit),
                          c.member, static_cast<int>(m)};
    }
  }
  return std::nullopt;
}

bool allocationInRange(const std::string& text) {
  return within(text, kAllocation);
}

}  // namespace zel
