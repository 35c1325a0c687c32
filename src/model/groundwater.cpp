#include "groundwater.h"

#include <algorithm>
#include <cmath>

namespace swat {

AquiferDay aquiferDay(HruState& hru, double seepage, double pet) {
  AquiferDay d;
  double lag = std::exp(-1 / kGwDelayDays);
  d.recharge = (1 - lag) * seepage + lag * hru.rechargePrev;
  hru.rechargePrev = d.recharge;
  d.deep = kDeepShare * d.recharge;
  double shallowIn = d.recharge - d.deep;
  hru.deepAquifer += d.deep;
  hru.shallowAquifer += shallowIn;
  if (hru.shallowAquifer > kBaseflowThreshold) {
    double recession = std::exp(-kAlphaBf);
    d.baseflow = hru.baseflowPrev * recession + shallowIn * (1 - recession);
    d.baseflow = std::clamp(d.baseflow, 0.0, hru.shallowAquifer - kBaseflowThreshold);
  }
  hru.baseflowPrev = d.baseflow;
  hru.shallowAquifer -= d.baseflow;
  if (hru.shallowAquifer > kRevapThreshold)
    d.revap = std::min(kRevapCoef * pet, hru.shallowAquifer - kRevapThreshold);
  hru.shallowAquifer -= d.revap;
  return d;
}

}  // namespace swat
