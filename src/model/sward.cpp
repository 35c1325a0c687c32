#include "model/sward.h"

#include <algorithm>
#include <cmath>

#include "model/plant.h"
#include "model/scurve.h"

namespace swat {

double shootDeathShare(double tav, double tmin, double tbase) {
  double ageing = std::max(0.0, tav - tbase) / kLeafLifespanDegreeDays;
  double frost = 0;
  if (tmin < 0) {
    static const SCurve frostCurve(kFrostPoint1, kFrostShare1, kFrostPoint2, kFrostShare2);
    frost = frostCurve.at(-tmin);
  }
  // Ageing and frost strike the same shoots independently.
  return std::clamp(1 - (1 - ageing) * (1 - frost), 0.0, 1.0);
}

void senesce(HruState& hru, double tav, double tmin) {
  PlantState& p = hru.plant;
  if (!p.growing || !p.crop || !p.perennial()) return;
  double share = shootDeathShare(tav, tmin, p.crop->tbase);
  if (share <= 0) return;
  Matter dead;
  dead.mass = removeBiomass(p, p.aboveGround() * share, &dead.nitrogen, &dead.phosphorus);
  double keptN = kNitrogenResorption * dead.nitrogen;
  double keptP = kPhosphorusResorption * dead.phosphorus;
  p.nitrogen += keptN;
  p.phosphorus += keptP;
  dead.nitrogen -= keptN;
  dead.phosphorus -= keptP;
  p.standingDead.add(dead);
}

void fallAndDecompose(HruState& hru, double decompositionFactor) {
  hru.litter.add(hru.plant.standingDead.take(kDeadFallRate));
  double share = std::clamp(kLitterDecayRate * decompositionFactor, 0.0, 1.0);
  Matter gone = hru.litter.take(share);
  Layer& top = hru.layers.front();
  top.orgNFresh += gone.nitrogen;
  top.orgPFresh += gone.phosphorus;
}

double swardGroundCover(double coverMass) {
  return 1 - std::exp(-kCoverPerMass * std::max(0.0, coverMass));
}

}  // namespace swat
