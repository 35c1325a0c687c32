#pragma once

namespace swat {

struct SunDay {
  double extraterrestrial = 0;  // MJ/m2 at the top of the atmosphere
  double dayLength = 0;         // h
};

SunDay sunOnDay(double latitudeDeg, int dayOfYear);
// Shortest day length of the year at the latitude, h.
double shortestDay(double latitudeDeg);
// Solar radiation at the ground estimated from the temperature range, MJ/m2.
double solarRadiation(double extraterrestrial, double tmax, double tmin);
// Potential evapotranspiration by Hargreaves, mm.
double hargreavesPet(double extraterrestrial, double tmax, double tmin);

}  // namespace swat
