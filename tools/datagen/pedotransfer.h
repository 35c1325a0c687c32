#pragma once

namespace zel::datagen {

// What a soil horizon is made of, as the layer table states it.
struct Horizon {
  double clay = 0;           // % of fine earth
  double silt = 0;           // % of fine earth
  double sand = 0;           // % of fine earth (100 - clay - silt)
  double organicCarbon = 0;  // weight %
  double rock = 0;           // rock fragments, volume %
  double densityFactor = 1;  // > 1 for dense horizons (fragipan, claypan)
};

// Hydraulic properties estimated from texture and organic matter with the
// Saxton and Rawls (2006) equations, including their density and gravel terms.
struct Hydraulics {
  double bulkDensity;  // moist bulk density of the fine earth, g/cm3
  double availWater;   // available water of the whole soil, including rock, mm/mm
  double ksat;         // saturated conductivity of the whole soil, mm/h
};
Hydraulics saxtonRawls(const Horizon& h);

// Moist soil albedo from organic matter (0.6 / e^(0.4 OM)), as used for the
// model's national soil database.
double moistAlbedo(double organicCarbon);

// USLE soil erodibility after Williams (1995), the model's own estimate.
double usleK(const Horizon& h);

// USDA texture class abbreviation (SIL, SICL, C ...).
const char* textureClass(double clay, double silt, double sand);

}  // namespace zel::datagen
