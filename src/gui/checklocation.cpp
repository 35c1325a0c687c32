#include "gui/checklocation.h"

#include <array>

#include "core/base/choices.h"
#include "core/checks/fieldrules.h"
#include "core/checks/monthwalk.h"
#include "core/checks/yearrules.h"

namespace {

struct SingleField {
  std::string zel::Plan::*field;
  const char* control;
  const char* label;
  const char* sound;  // a value every rule on the field accepts
};

// The single fields in the order of their rules.
const std::array<SingleField, 12> kSingleFields = {{
    {&zel::Plan::Owner, "Owner", "Field Owner", "x"},
    {&zel::Plan::planmaker, "planmaker", "Plan Developer", "x"},
    {&zel::Plan::mydate, "mydate", "Date MM/DD/YYYY", "x"},
    {&zel::Plan::Area, "Area", "Field Area (Acres)", "1"},
    {&zel::Plan::Soil, "Soil", "Dominant Soil", "BaB  BATES"},
    {&zel::Plan::Forage, "Forage", "Forage Type", "Cool"},
    {&zel::Plan::STP, "STP", "STP (ppm)", "100"},
    {&zel::Plan::slope, "slope", "Average Field Slope (%)", "1"},
    {&zel::Plan::SL, "SL", "Field Slope Length (ft)", "100"},
    {&zel::Plan::MINF, "MINF", "Min Dry Forage (lb/acre)", "1000"},
    {&zel::Plan::ALLP, "ALLP", "P Allocation  lb/acre/year", "1"},
    {&zel::Plan::YG, "YG", "Forage Yield Goal (t/acre)", "3"},
}};

struct MonthColumn {
  std::string zel::MonthRow::*field;
  const char* control;
  const char* label;
};

const std::array<MonthColumn, 5> kMonthColumns = {{
    {&zel::MonthRow::GR, "GR", "Stocking Rate"},
    {&zel::MonthRow::LN, "LN", "Litter N"},
    {&zel::MonthRow::LP, "LP", "Litter P2O5"},
    {&zel::MonthRow::CN, "CN", "Commercial N"},
    {&zel::MonthRow::CP, "CP", "Commercial P2O5"},
}};

CheckLocation monthEntry(int month, const MonthColumn& c, const std::string& error) {
  return {std::string(c.control) + "(" + std::to_string(month) + ")", month, c.label, error};
}

// The month walk's first problem, on a copy of the plan.
std::string walkError(zel::Plan plan) {
  return zel::walkMonths(plan, zel::MonthWalk::Full).error;
}

}  // namespace

CheckLocation locateCheckError(const zel::Plan& plan) {
  const std::string fieldError = zel::applyFieldRules(plan, nullptr);
  if (!fieldError.empty()) {
    // The rules go field by field: the first field whose sound value makes
    // the message go away is the one it belongs to.
    for (const auto& f : kSingleFields) {
      zel::Plan probe = plan;
      probe.*f.field = f.sound;
      if (zel::applyFieldRules(probe, nullptr) != fieldError)
        return {f.control, -1, f.label, fieldError};
    }
    return {"", -1, "", fieldError};
  }
  zel::Plan walked = plan;
  const zel::MonthWalkResult walk = zel::walkMonths(walked, zel::MonthWalk::Full);
  if (!walk.error.empty()) {
    // The first month whose rows up to it already fail.
    for (int m = 0; m < 12; ++m) {
      zel::Plan upTo = plan;
      for (int later = m + 1; later < 12; ++later)
        upTo.months[static_cast<std::size_t>(later)] = zel::MonthRow{};
      if (walkError(upTo).empty()) continue;
      const zel::MonthRow& row = plan.months[static_cast<std::size_t>(m)];
      for (const auto& c : kMonthColumns) {
        zel::Plan alone = plan;
        for (auto& r : alone.months) r = zel::MonthRow{};
        alone.months[static_cast<std::size_t>(m)].*c.field = row.*c.field;
        if (walkError(alone) == walk.error) return monthEntry(m, c, walk.error);
      }
      return {"GR(" + std::to_string(m) + ")", m, "", walk.error};
    }
  }
  const std::string nitrogen = zel::nitrogenError(walked, walk.nitrogen);
  if (!nitrogen.empty()) {
    // Too much nitrogen over the year: the first month that adds some.
    for (int m = 0; m < 12; ++m) {
      const zel::MonthRow& row = walked.months[static_cast<std::size_t>(m)];
      if (!row.LN.empty()) return monthEntry(m, kMonthColumns[1], nitrogen);
      if (!row.CN.empty()) return monthEntry(m, kMonthColumns[3], nitrogen);
    }
    return {"YG", -1, "Forage Yield Goal (t/acre)", nitrogen};
  }
  return {};
}

std::string describe(const CheckLocation& where) {
  std::string place;
  if (where.month >= 0) {
    place = std::string(zel::kMonthLabels[static_cast<std::size_t>(where.month)]);
    if (!where.column.empty()) place += ", " + where.column;
  } else {
    place = where.column;
  }
  return place.empty() ? where.error : place + ": " + where.error;
}
