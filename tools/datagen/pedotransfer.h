#pragma once

namespace zel::datagen {

// What a soil horizon is made of, as the layer table states it.
struct Horizon {
  double clay = 0;           // % of fine earth
  double silt = 0;           // % of fine earth
  double sand = 0;           // % of fine earth (100 - clay - silt)
  double veryFineSand = 0;   // % of fine earth, 0.05-0.10 mm (part of sand)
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

// USLE soil erodibility after Williams (1995), the EPIC estimate from texture and
// carbon alone. Kept to compare with the nomograph (docs/soils.md).
double usleK(const Horizon& h);

// Soil structure classes of the erodibility nomograph.
enum class Structure { VeryFineGranular = 1, FineGranular = 2, MediumGranular = 3, Blocky = 4 };
// Permeability classes of the erodibility nomograph, from rapid (1) to very slow (6).
enum class Permeability {
  Rapid = 1,
  ModeratelyRapid = 2,
  Moderate = 3,
  ModeratelySlow = 4,
  Slow = 5,
  VerySlow = 6
};

// The nomograph's permeability class of a saturated conductivity in mm/h (class limits
// 0.06, 0.2, 0.6, 2 and 6 in/h).
Permeability permeabilityClass(double ksatMmPerHour);

// USLE soil erodibility K of the fine earth from the Wischmeier-Smith nomograph, the
// way soil surveys estimate it; US customary units (see pedotransfer.cpp).
double nomographK(const Horizon& h, Structure structure, Permeability permeability);

// The saturated conductivity, mm/h, moved into the permeability class the
// Official Series Description states for the horizon (limits 0.0015, 0.06, 0.2,
// 0.6, 2, 6 and 20 in/h; NRCS Soil Survey Manual): the estimate is kept where it
// lies in the class and otherwise taken at the nearer limit, so that rock
// fragments or a density factor never turn a stated class into another.
double ksatWithinClass(double ksat, Permeability stated);

// Largest silt + very fine sand, % of the fine earth, of the nomograph's fit.
inline constexpr double kNomographSiltLimit = 70;

// K from the geometric mean particle diameter Dg of the fine earth, for soils
// the nomograph does not cover (Renard et al. 1997, Agriculture Handbook 703,
// eq. 3-5, fitted by Romkens et al. 1986 to measured K of soils of every
// texture): K = 0.0034 + 0.0405 exp(-0.5 ((log10 Dg + 1.659) / 0.7101)^2) in
// t ha h / (ha MJ mm), returned in the nomograph's US customary units.
double particleSizeK(const Horizon& h);

// USDA texture class abbreviation (SIL, SICL, C ...).
const char* textureClass(double clay, double silt, double sand);

}  // namespace zel::datagen
