#pragma once

#include "model/columns.h"
#include "model/inputs.h"
#include "model/state.h"

namespace swat {

// Carries out one scheduled operation on its day; amounts applied and yields
// go into the day's values, N and P without a column of their own into flows.
void applyOperation(const Operation& op, HruState& hru, const Inputs& in, Values& day,
                    NutrientFlows& flows);

// One day of a grazing period: the animals eat and trample biomass and leave
// manure, but only while the plant's biomass is above the minimum; below it
// they are kept off the field. The N and P
// eaten leave the field (flows).
void grazeDay(HruState& hru, double minBiomass, Values& day, NutrientFlows& flows);

// Root depth of the plant in this soil, mm.
double rootDepthFor(const CropRecord& crop, const SoilProfile& soil);

}  // namespace swat
