#pragma once

#include "model/basin.h"
#include "model/state.h"

namespace swat {

struct SnowDay {
  double rain = 0;      // mm reaching the soil as rain
  double snowfall = 0;  // mm of water
  double melt = 0;      // mm
};

// Snowfall below SFTMP, and melt by the degree-day method with a melt factor
// that follows the season and a pack temperature lagged by TIMP.
SnowDay snowDay(HruState& hru, const BasinParams& basin, double precip, double tmax, double tmin,
                int dayOfYear);

}  // namespace swat
