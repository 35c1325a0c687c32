#include "core/checks/yearrules.h"

#include "core/base/numeric.h"

namespace zel {
namespace {

struct ForageNeed {
  const char* forage;
  double poundsPerTon;
};

constexpr ForageNeed kForageNeeds[] = {{"Warm", 50}, {"Cool", 60}, {"Mixed", 55}};

}  // namespace

std::optional<double> nitrogenRequirement(const Plan& plan) {
  for (const ForageNeed& need : kForageNeeds)
    if (plan.Forage == need.forage) return toNumber(plan.YG) * need.poundsPerTon;
  return std::nullopt;
}

std::string nitrogenError(const Plan& plan, float nitrogenTotal) {
  auto requirement = nitrogenRequirement(plan);
  if (!requirement || static_cast<double>(nitrogenTotal) <= *requirement) return {};
  return "Nitrogen appliaction exceedes yield goal requirement of " + plainNumber(*requirement);
}

std::string commercialPhosphorusWarning(const Plan& plan, float commercialPTotal) {
  if (commercialPTotal > 0.0F && toNumber(plan.STP) > 120)
    return "Commercial Phosphorus will not increase yields in pastures with STP greater than 120";
  return {};
}

}  // namespace zel
