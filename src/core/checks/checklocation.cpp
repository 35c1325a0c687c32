#include "core/checks/checklocation.h"

#include <array>
#include <cmath>

#include "core/app/planfields.h"
#include "core/base/choices.h"
#include "core/base/numeric.h"
#include "core/checks/fieldrules.h"
#include "core/checks/monthwalk.h"
#include "core/checks/yearrules.h"

namespace zel {
namespace {

struct RuleField {
  const char* member;
  const char* sound;  // a value every rule on the field accepts
};

// The single fields in the order of their rules.
constexpr std::array<RuleField, 12> kRuleFields = {{
    {"Owner", "x"},
    {"planmaker", "x"},
    {"mydate", "x"},
    {"Area", "1"},
    {"Soil", "BaB  BATES"},
    {"Forage", "Cool"},
    {"STP", "100"},
    {"slope", "1"},
    {"SL", "100"},
    {"MINF", "1000"},
    {"ALLP", "1"},
    {"YG", "3"},
}};

const PlanField& field(const RuleField& r) {
  return *findPlanField(r.member);
}

CheckLocation singleField(const RuleField& r, const std::string& error) {
  return {r.member, -1, std::string(field(r).label), error, {}};
}

CheckLocation monthEntry(int month, const MonthColumn& c, const std::string& error) {
  return {std::string(c.member) + "(" + std::to_string(month) + ")",
          month,
          std::string(c.column),
          error,
          {}};
}

// The month walk's first problem, on a copy of the plan.
std::string walkError(Plan plan) {
  return walkMonths(plan, MonthWalk::Full).error;
}

// The place of the month walk's error: the first month whose rows up to it
// already fail, and there the column that fails on its own.
CheckLocation locateMonthError(const Plan& plan, const std::string& error) {
  for (int m = 0; m < 12; ++m) {
    Plan upTo = plan;
    for (int later = m + 1; later < 12; ++later)
      upTo.months[static_cast<std::size_t>(later)] = MonthRow{};
    if (walkError(upTo).empty()) continue;
    const MonthRow& row = plan.months[static_cast<std::size_t>(m)];
    for (const auto& c : monthColumns()) {
      Plan alone = plan;
      for (auto& r : alone.months) r = MonthRow{};
      alone.months[static_cast<std::size_t>(m)].*c.value = row.*c.value;
      if (walkError(alone) == error) return monthEntry(m, c, error);
    }
    return {"GR(" + std::to_string(m) + ")", m, "", error, {}};
  }
  return {"", -1, "", error, {}};
}

std::string amountText(double value) {
  return plainNumber(std::round(value * 100) / 100);
}

// Too much nitrogen over the year: the month whose litter or commercial N
// takes the running sum past the requirement, and the sum with the months
// that make it, since the message names neither.
CheckLocation locateNitrogen(const Plan& walked, float total, const std::string& error) {
  const double requirement = nitrogenRequirement(walked).value_or(0);
  const MonthColumn& litter = *findMonthColumn("LN");
  const MonthColumn& commercial = *findMonthColumn("CN");
  CheckLocation where{"YG", -1, std::string(findPlanField("YG")->label), error, {}};
  bool found = false;
  std::string parts;
  double sum = 0;
  for (int m = 0; m < 12; ++m) {
    const MonthRow& row = walked.months[static_cast<std::size_t>(m)];
    for (const MonthColumn* c : {&litter, &commercial}) {
      const std::string& text = row.*c->value;
      if (text.empty() || toNumber(text) == 0) continue;
      sum += toNumber(text);
      if (!parts.empty()) parts += ", ";
      parts += std::string(kMonthLabels[static_cast<std::size_t>(m)]) + " " +
               std::string(c->column) + " " + amountText(toNumber(text));
      if (!found && sum > requirement) {
        where = monthEntry(m, *c, error);
        found = true;
      }
    }
  }
  where.detail = "Nitrogen over the year: " + amountText(total) + " lb/acre, above the limit of " +
                 plainNumber(requirement) + " lb/acre (yield goal " + walked.YG + " t/acre, " +
                 walked.Forage + " forage); made of " + parts + ".";
  return where;
}

}  // namespace

CheckLocation locateCheckError(const Plan& plan) {
  const std::string fieldError = applyFieldRules(plan, nullptr);
  if (!fieldError.empty()) {
    // The rules go field by field: the first field whose sound value makes
    // the message go away is the one it belongs to.
    for (const auto& r : kRuleFields) {
      Plan probe = plan;
      probe.*field(r).value = r.sound;
      if (applyFieldRules(probe, nullptr) != fieldError) return singleField(r, fieldError);
    }
    return {"", -1, "", fieldError, {}};
  }
  Plan walked = plan;
  const MonthWalkResult walk = walkMonths(walked, MonthWalk::Full);
  if (!walk.error.empty()) return locateMonthError(plan, walk.error);
  const std::string nitrogen = nitrogenError(walked, walk.nitrogen);
  if (!nitrogen.empty()) return locateNitrogen(walked, walk.nitrogen, nitrogen);
  return {};
}

std::vector<CheckLocation> locateCheckProblems(const Plan& plan) {
  std::vector<CheckLocation> out;
  const CheckLocation first = locateCheckError(plan);
  if (first.error.empty()) return out;
  out.push_back(first);
  auto add = [&out](const CheckLocation& where) {
    if (where.error.empty()) return;
    for (const auto& known : out)
      if (known.control == where.control) return;
    out.push_back(where);
  };
  // Each single field on its own, among sound ones.
  Plan sound = plan;
  for (const auto& r : kRuleFields) sound.*field(r).value = r.sound;
  for (auto& row : sound.months) row = MonthRow{};
  for (const auto& r : kRuleFields) {
    Plan probe = sound;
    probe.*field(r).value = plan.*field(r).value;
    const std::string error = applyFieldRules(probe, nullptr);
    if (!error.empty()) add(singleField(r, error));
  }
  // Each month on its own.
  for (std::size_t m = 0; m < 12; ++m) {
    Plan probe = sound;
    probe.months[m] = plan.months[m];
    const std::string error = walkError(probe);
    if (!error.empty()) add(locateMonthError(probe, error));
  }
  // The year's nitrogen, when the months themselves pass.
  Plan walked = plan;
  const MonthWalkResult walk = walkMonths(walked, MonthWalk::Full);
  if (walk.error.empty()) {
    const std::string nitrogen = nitrogenError(walked, walk.nitrogen);
    if (!nitrogen.empty()) add(locateNitrogen(walked, walk.nitrogen, nitrogen));
  }
  return out;
}

std::string placeName(const CheckLocation& where) {
  if (where.month < 0) return where.column;
  std::string place(kMonthLabels[static_cast<std::size_t>(where.month)]);
  if (!where.column.empty()) place += ", " + where.column;
  return place;
}

std::string describe(const CheckLocation& where) {
  const std::string place = placeName(where);
  return place.empty() ? where.error : place + ": " + where.error;
}

}  // namespace zel
