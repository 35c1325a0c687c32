#include "model/snow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace swat {

SnowDay snowDay(HruState& hru, const BasinParams& b, double precip, double tmax, double tmin,
                int day) {
  // Snowfall, pack temperature and degree-day melt as in the SWAT
  // theoretical documentation, section 1:2.5: precipitation falls as snow
  // when the day's mean is at or below SFTMP (deg C); the pack temperature
  // lags the air by TIMP (dimensionless); melt (mm/day) =
  // b_mlt x cover x ((T_pack + T_max)/2 - SMTMP) , b_mlt
  // (mm/(deg C day)) between SMFMN on December 21 and SMFMX on June 21
  // . Cover is the project's linear stand-in for the areal
  // depletion curve: full at SNOCOVMX mm and above.
  SnowDay s;
  double tav = (tmax + tmin) / 2;
  if (tav <= b.sftmp) {
    s.snowfall = precip;
    hru.snow += precip;
  } else {
    s.rain = precip;
  }
  hru.snowTemp = hru.snowTemp * (1 - b.timp) + tav * b.timp;
  if (hru.snow > 0 && tmax > b.smtmp) {
    // Melt factor: SMFMX on June 21, SMFMN on December 21.
    double factor = (b.smfmx + b.smfmn) / 2 +
                    (b.smfmx - b.smfmn) / 2 * std::sin(2 * std::numbers::pi / 365 * (day - 81));
    double cover = b.snocovmx > 0 ? std::min(1.0, hru.snow / b.snocovmx) : 1.0;
    double melt = factor * cover * ((hru.snowTemp + tmax) / 2 - b.smtmp);
    melt = std::clamp(melt, 0.0, hru.snow);
    hru.snow -= melt;
    s.melt = melt;
  }
  return s;
}

}  // namespace swat
