#pragma once

#include "model/basin.h"
#include "model/state.h"

namespace swat {

// Potential plant transpiration, mm: PET x LAI / 3 up to LAI 3, then PET
// (Ritchie 1972; SWAT theoretical documentation, evapotranspiration).
double potentialTranspiration(double pet, double lai);

// Soil cover share that shields the soil from evaporation, from the cover
// above it (standing biomass and residue, kg/ha): 1 - exp(-5.0e-5 cover)
// (SWAT theoretical documentation, soil evaporation).
double soilCoverShare(double coverKgHa);

struct GrowthDay {
  double waterStress = 0, tempStress = 0, nStress = 0, pStress = 0;  // 0 = none, 1 = full
  double nUptake = 0, pUptake = 0;                                   // kg/ha
  double growth = 0;                                                 // kg/ha of biomass added
  bool grew = false;
};

// Perennials go dormant while the days are short (day length below the
// shortest day plus a latitude margin): the share BM_DIEOFF of the biomass
// dies to standing dead, the rest rests with its leaf area cut to ALAI_MIN.
// Returns true on the day dormancy begins.
bool updateDormancy(HruState& hru, double dayLength, double dormancyDayLength);

// One day of growth by heat units: leaf area from the plant's leaf-area curve,
// biomass from intercepted radiation times radiation-use efficiency, reduced
// by the largest of water, temperature, nitrogen and phosphorus stress.
GrowthDay growPlant(HruState& hru, const BasinParams& basin, double tav, double radiation,
                    double transpired, double transpirationDemand);

// Takes biomass away from the plant (grazing, cutting), its N and P with it,
// and its leaf area in proportion. Returns the mass removed.
double removeBiomass(PlantState& plant, double mass, double* nitrogen, double* phosphorus);

}  // namespace swat
