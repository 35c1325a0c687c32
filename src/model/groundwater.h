#pragma once

#include "model/state.h"

namespace swat {

// The published defaults for an HRU without a groundwater file (SWAT input
// documentation, .gw file): GW_DELAY days, ALPHA_BF 1/day, RCHRG_DP share,
// GWQMN mm, REVAPMN mm, GW_REVAP share of PET.
constexpr double kGwDelayDays = 31;       // delay between the profile and the aquifer
constexpr double kAlphaBf = 0.048;        // baseflow recession constant, 1/day
constexpr double kDeepShare = 0.05;       // share of recharge to the deep aquifer
constexpr double kBaseflowThreshold = 0;  // mm in the shallow aquifer before it flows
constexpr double kRevapThreshold = 1;     // mm in the shallow aquifer before revap
constexpr double kRevapCoef = 0.02;       // revap share of potential ET

struct AquiferDay {
  double recharge = 0;  // mm reaching the aquifers
  double deep = 0;      // of it, mm to the deep aquifer
  double revap = 0;     // mm back to the root zone's air from the shallow aquifer
  double baseflow = 0;  // mm of groundwater flow to the stream
};

// Percolation from the profile reaches the shallow aquifer after a delay; a
// share seeps to the deep aquifer; the shallow aquifer feeds baseflow by a
// recession constant and loses "revap" to evaporation.
AquiferDay aquiferDay(HruState& hru, double seepage, double pet);

}  // namespace swat
