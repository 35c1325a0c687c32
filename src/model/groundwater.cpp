#include "model/groundwater.h"

#include <algorithm>
#include <cmath>

namespace swat {

AquiferDay aquiferDay(HruState& hru, double seepage, double pet) {
  AquiferDay d;
  // Recharge through the vadose zone with an exponential delay (Venetis
  // 1969; Sangrey et al. 1984; SWAT theoretical documentation).
  double lag = std::exp(-1 / kGwDelayDays);
  d.recharge = (1 - lag) * seepage + lag * hru.rechargePrev;
  hru.rechargePrev = d.recharge;
  d.deep = kDeepShare * d.recharge;
  double shallowIn = d.recharge - d.deep;
  hru.deepAquifer += d.deep;
  hru.shallowAquifer += shallowIn;
  if (hru.shallowAquifer > kBaseflowThreshold) {
    // Baseflow by the recession constant (Hooghoudt 1940, Smedema and
    // Rycroft 1983; SWAT theoretical documentation).
    double recession = std::exp(-kAlphaBf);
    d.baseflow = hru.baseflowPrev * recession + shallowIn * (1 - recession);
    d.baseflow = std::clamp(d.baseflow, 0.0, hru.shallowAquifer - kBaseflowThreshold);
  }
  hru.baseflowPrev = d.baseflow;
  hru.shallowAquifer -= d.baseflow;
  // Revap: GW_REVAP times PET once the aquifer holds REVAPMN (SWAT theoretical documentation).
  if (hru.shallowAquifer > kRevapThreshold)
    d.revap = std::min(kRevapCoef * pet, hru.shallowAquifer - kRevapThreshold);
  hru.shallowAquifer -= d.revap;
  return d;
}

}  // namespace swat
