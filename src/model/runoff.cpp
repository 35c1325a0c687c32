#include "model/runoff.h"

#include <algorithm>
#include <cmath>

namespace swat {

namespace {

// CN1 is kept at or above 0.4 CN2 (SWAT theoretical documentation, CN1 from
// CN2), as the published model bounds it.
const double kCn1FloorShare = 0.4;
// Manning's n of the grassed outlet channel (SWAT input documentation, CH_N,
// grassed waterway 0.05).
const double kChannelManningN = 0.05;
// Shortest time of concentration, h: a field's overland flow takes at least
// three minutes (the project's floor against a vanishing slope length).
const double kMinTconcHours = 0.05;
// Half-hour share of the day's rain: at least an even spread over 24 h
// (0.5/24 = 0.02083), at most 0.95 (SWAT theoretical documentation, maximum
// half-hour rainfall fraction).
const double kEvenHalfHourShare = 0.5 / 24;
const double kMaxHalfHourShare = 0.95;

}  // namespace

CurveNumberSet curveNumbers(double cn2, double fc, double sat) {
  CurveNumberSet c;
  // CN3 from CN2 (Hawkins et al. 1985; SWAT theoretical documentation).
  auto wetOf = [](double cn) { return std::min(99.0, cn * std::exp(0.00673 * (100 - cn))); };
  // CN2 is taken as given, not adjusted for slope: see runoff.h.
  double cn2s = std::clamp(cn2, 1.0, 99.0);
  c.cn2 = cn2s;
  c.cn3 = wetOf(cn2s);
  // CN1 from CN2 (Neitsch et al., SWAT theoretical documentation).
  double cn1 = cn2s - 20 * (100 - cn2s) / (100 - cn2s + std::exp(2.533 - 0.0636 * (100 - cn2s)));
  c.cn1 = std::max(cn1, kCn1FloorShare * cn2s);
  c.smax = 254 * (100 / c.cn1 - 1);
  c.s3 = 254 * (100 / c.cn3 - 1);
  // Retention S = 254 (100/CN - 1) mm (SCS curve number, NEH-4 chapter 10).
  // Shape coefficients of the soil-moisture method (SWAT theoretical
  // documentation): retention is s3 at field capacity and
  // 2.54 mm at saturation.
  fc = std::max(fc, 1e-3);
  sat = std::max(sat, fc + 1e-3);
  double atFc = std::log(fc / (1 - c.s3 / c.smax) - fc);
  double atSat = c.smax > 2.54 ? std::log(sat / (1 - 2.54 / c.smax) - sat) : atFc;
  c.w2 = (atFc - atSat) / (sat - fc);
  c.w1 = atFc + c.w2 * fc;
  return c;
}

double retention(const CurveNumberSet& cn, double sw) {
  sw = std::max(0.0, sw);
  double denom = sw + std::exp(std::clamp(cn.w1 - cn.w2 * sw, -700.0, 700.0));
  double s = cn.smax * (1 - sw / denom);
  return std::max(s, 0.0);
}

double surfaceRunoff(double water, double s) {
  // Q = (R - Ia)^2 / (R - Ia + S), initial abstraction Ia = 0.2 S (SCS curve
  // number, NEH-4 chapter 10).
  double ia = 0.2 * s;
  if (water <= ia) return 0;
  return (water - ia) * (water - ia) / (water + 0.8 * s);
}

double timeOfConcentration(double slopeLength, double slope, double manningN, double areaKm2) {
  double slp = std::max(slope, 0.0001);
  double overland =
      std::pow(slopeLength, 0.6) * std::pow(manningN, 0.6) / (18 * std::pow(slp, 0.3));
  // The outlet channel runs about the field's width, as steep as the field, grassed (n = 0.05).
  double channelKm = std::sqrt(areaKm2);
  double channel = 0.62 * channelKm * std::pow(kChannelManningN, 0.75) /
                   (std::pow(areaKm2, 0.125) * std::pow(slp, 0.375));
  return std::max(overland + channel, kMinTconcHours);
}

double halfHourRainShare(double rain) {
  // Midway between the smallest share (rain spread evenly) and the largest the
  // day's amount allows: a deterministic stand-in for a weather generator.
  double upper = 1 - std::exp(-125 / (rain + 5));
  return std::clamp(0.5 * (kEvenHalfHourShare + upper), kEvenHalfHourShare, kMaxHalfHourShare);
}

double peakRunoffRate(double runoffMm, double areaKm2, double tconc, double halfHour) {
  if (runoffMm <= 0) return 0;
  double alphaTc = 1 - std::exp(2 * tconc * std::log(1 - halfHour));
  alphaTc = std::clamp(alphaTc, 0.0, 1.0);
  return alphaTc * runoffMm * areaKm2 / (3.6 * tconc);
}

}  // namespace swat
