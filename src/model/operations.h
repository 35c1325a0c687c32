#pragma once

#include "columns.h"
#include "inputs.h"
#include "state.h"

namespace swat {

// Carries out one scheduled operation on its day; amounts applied and yields
// go into the day's values.
void applyOperation(const Operation& op, HruState& hru, const Inputs& in, Values& day);

// One day of a grazing period: the animals eat and trample biomass and leave
// manure, but only while the standing biomass is above the minimum; below it
// they are kept off the field.
void grazeDay(HruState& hru, double minBiomass, Values& day);

// Root depth of the plant in this soil, mm.
double rootDepthFor(const CropRecord& crop, const SoilProfile& soil);

}  // namespace swat
