#include "core/checks/fieldrules.h"

#include "core/base/numeric.h"

namespace zel {
namespace {

enum class Kind { Error, Warning };

struct FieldRule {
  Kind kind;
  bool (*fails)(const Plan&);
  const char* message;
};

// A rule on a value always follows the rule that made sure its text is
// numeric, so toNumber never meets a text it cannot read.
const FieldRule kFieldRules[] = {
    {Kind::Error, [](const Plan& p) { return p.Owner.empty(); }, "Owner Name Required"},
    {Kind::Error, [](const Plan& p) { return p.planmaker.empty(); }, "Plan Developer Required"},
    {Kind::Error, [](const Plan& p) { return p.mydate.empty(); }, "Date Required"},
    {Kind::Error, [](const Plan& p) { return !isNumeric(p.Area); }, "Area must be numeric"},
    {Kind::Error, [](const Plan& p) { return toNumber(p.Area) <= 0; },
     "Negative or zero area not allowed"},
    {Kind::Error, [](const Plan& p) { return p.Soil == "Choose a Soil"; },
     "Select a Soil From the List"},
    {Kind::Error, [](const Plan& p) { return p.Forage == "Choose"; },
     "Select a Forage From the List"},
    {Kind::Error, [](const Plan& p) { return !isNumeric(p.STP); }, "STP must be numeric"},
    {Kind::Error, [](const Plan& p) { return toNumber(p.STP) < 5; }, "STP unrealisticly low"},
    {Kind::Warning, [](const Plan& p) { return toNumber(p.STP) > 1500; }, "STP is very high"},
    {Kind::Error, [](const Plan& p) { return toNumber(p.STP) > 8000; }, "STP unrealisticly high"},
    {Kind::Error, [](const Plan& p) { return !isNumeric(p.slope); }, "Slope must be numeric"},
    {Kind::Error, [](const Plan& p) { return toNumber(p.slope) < 0; },
     "Negative slope not allowed"},
    {Kind::Error, [](const Plan& p) { return toNumber(p.slope) > 150; },
     "Slope unrealistic for pasture system"},
    {Kind::Error, [](const Plan& p) { return !isNumeric(p.SL); }, "Slope length must be numeric"},
    {Kind::Error, [](const Plan& p) { return toNumber(p.SL) <= 0; },
     "Zero or negetive slope lenth not allowed"},
    {Kind::Error, [](const Plan& p) { return !isNumeric(p.MINF); },
     "Min Dry Forage must be numeric"},
    {Kind::Error, [](const Plan& p) { return toNumber(p.MINF) < 0; },
     "Negative Dry Forage not allowed"},
    {Kind::Warning, [](const Plan& p) { return toNumber(p.MINF) < 300; },
     "Min Dry forage will allow severe overgrazing"},
    {Kind::Error, [](const Plan& p) { return !isNumeric(p.ALLP); }, "P allocation must be numeric"},
    {Kind::Error, [](const Plan& p) { return toNumber(p.ALLP) < 0; },
     "Negative P allocation not allowed"},
    {Kind::Error, [](const Plan& p) { return !isNumeric(p.YG); }, "Yield Goal must be numeric"},
    {Kind::Error, [](const Plan& p) { return toNumber(p.YG) < 0; },
     "Negative Yield Goal not allowed"},
    {Kind::Warning, [](const Plan& p) { return toNumber(p.YG) > 9; }, "Yield Goal is very high"},
    {Kind::Error, [](const Plan& p) { return toNumber(p.YG) > 12; }, "Yield Goal is unrealistic"},
};

}  // namespace

std::string applyFieldRules(const Plan& plan, const WarningSink& warn) {
  for (const FieldRule& rule : kFieldRules) {
    if (rule.kind == Kind::Warning && !warn) continue;
    if (!rule.fails(plan)) continue;
    if (rule.kind == Kind::Error) return rule.message;
    warn(rule.message);
  }
  return {};
}

}  // namespace zel
