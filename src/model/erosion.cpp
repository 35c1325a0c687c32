#include "model/erosion.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace swat {

double lsFactor(double slopeLength, double slope) {
  double angle = std::atan(slope);
  double s = std::sin(angle);
  double m = 0.6 * (1 - std::exp(-35.835 * slope));
  return std::pow(slopeLength / 22.1, m) * (65.41 * s * s + 4.56 * s + 0.065);
}

double erosionCover(double standing, double residue) {
  return kStandingCoverShare * std::max(0.0, standing) + std::max(0.0, residue);
}

double coverFactor(double cover, double cMin) {
  double lnMin = std::log(cMin);
  return std::exp((std::log(kBareSoilC) - lnMin) * std::exp(-kCoverDecay * std::max(0.0, cover)) +
                  lnMin);
}

double pastureCoverFactor(double groundCover) {
  struct Point {
    double cover, c;
  };
  static constexpr Point kTable10[] = {{0.00, 0.45},  {0.20, 0.20},  {0.40, 0.10},
                                       {0.60, 0.042}, {0.80, 0.013}, {0.95, 0.003}};
  static constexpr int kLast = 5;
  // ln C of the table, worked out once.
  static const auto kLogC = [] {
    std::array<double, kLast + 1> v{};
    for (int k = 0; k <= kLast; ++k) v[k] = std::log(kTable10[k].c);
    return v;
  }();
  double g = std::clamp(groundCover, 0.0, 1.0);
  if (g >= kTable10[kLast].cover) return kTable10[kLast].c;
  int k = 0;
  while (g > kTable10[k + 1].cover) ++k;
  double t = (g - kTable10[k].cover) / (kTable10[k + 1].cover - kTable10[k].cover);
  return std::exp(kLogC[k] + t * (kLogC[k + 1] - kLogC[k]));
}

double rockFactor(double rockPercent) {
  return std::exp(-0.053 * rockPercent);
}

double musle(double runoffMm, double peakRate, double areaHa, double k, double c, double p,
             double ls, double rock) {
  if (runoffMm <= 0 || peakRate <= 0) return 0;
  const double m3PerMmHa = 10;  // 1 mm over 1 ha
  double volume = runoffMm * areaHa * m3PerMmHa;
  return 11.8 * std::pow(volume * peakRate, 0.56) * k * c * p * ls * rock;
}

double usle(double rain, double halfHourShare, double k, double c, double p, double ls,
            double rock) {
  if (rain <= 0) return 0;
  double i30 = 2 * halfHourShare * rain;  // mm/h in the wettest half hour
  if (i30 <= 0) return 0;
  double energy = std::max(0.0, 12.1 + 8.9 * (std::log10(i30) - 0.434));
  double ei = rain * energy * i30 / 1000;
  return 1.292 * ei * k * c * p * ls * rock;
}

double enrichmentRatio(double sedimentT, double areaHa, double runoffMm, double fixed) {
  if (fixed > 0) return fixed;
  if (sedimentT <= 0 || runoffMm <= 0) return 0;
  double conc = sedimentT / (10 * areaHa * runoffMm);  // Mg sediment per m3 of runoff
  // Fine particles carry the nutrients: the thinner the sediment, the richer;
  // kept within the range measured on fields.
  return std::clamp(0.78 * std::pow(conc, -0.2468), 1.0, 3.5);
}

}  // namespace swat
