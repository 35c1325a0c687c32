#include "model/climate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace swat {

namespace {
const double kPi = std::numbers::pi;
const double kSolarConstant = 0.0820;  // MJ/m2/min (FAO-56, Allen et al. 1998)

// Solar declination, rad (FAO-56 eq. 24).
double declination(int day) {
  return 0.4093 * std::sin(2 * kPi / 365.0 * day - 1.405);
}

// Sunset hour angle, rad (FAO-56 eq. 25).
double sunsetHourAngle(double lat, double decl) {
  double x = -std::tan(lat) * std::tan(decl);
  return std::acos(std::clamp(x, -1.0, 1.0));
}
}  // namespace

// Extraterrestrial radiation (FAO-56 eq. 21) and day length 24 ws / pi h (eq. 34).
SunDay sunOnDay(double latitudeDeg, int day) {
  double lat = latitudeDeg * kPi / 180.0;
  double decl = declination(day);
  double ws = sunsetHourAngle(lat, decl);
  double dr = 1 + 0.033 * std::cos(2 * kPi / 365.0 * day);  // inverse relative Earth-Sun distance
  SunDay s;
  s.extraterrestrial =
      24 * 60 / kPi * kSolarConstant * dr *
      (ws * std::sin(lat) * std::sin(decl) + std::cos(lat) * std::cos(decl) * std::sin(ws));
  s.extraterrestrial = std::max(0.0, s.extraterrestrial);
  s.dayLength = 24.0 / kPi * ws;
  return s;
}

double shortestDay(double latitudeDeg) {
  // Winter solstice: day 355 in the north, day 172 in the south.
  return sunOnDay(latitudeDeg, latitudeDeg >= 0 ? 355 : 172).dayLength;
}

double solarRadiation(double h0, double tmax, double tmin) {
  // Hargreaves' radiation formula Rs = kRs sqrt(Tmax - Tmin) Ra with kRs =
  // 0.16 deg C^-0.5 for inland sites (FAO-56 eq. 50), no more than the
  // clear-sky radiation 0.75 Ra (FAO-56 eq. 37 at sea level).
  double range = std::max(0.0, tmax - tmin);
  return std::min(0.16 * std::sqrt(range) * h0, 0.75 * h0);
}

// Hargreaves and Samani (1985): PET = 0.0023 (Ra / lambda) sqrt(Tmax - Tmin)
// (Tav + 17.8) mm, Ra in MJ/m2, lambda the latent heat of vaporisation.
double hargreavesPet(double h0, double tmax, double tmin) {
  double tav = (tmax + tmin) / 2;
  double latentHeat = 2.501 - 2.361e-3 * tav;  // MJ/kg (Harrison 1963)
  double range = std::max(0.0, tmax - tmin);
  double pet = 0.0023 * (h0 / latentHeat) * std::sqrt(range) * (tav + 17.8);
  return std::max(0.0, pet);
}

}  // namespace swat
