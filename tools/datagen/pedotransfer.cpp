#include "pedotransfer.h"

#include <algorithm>

#include "detmath.h"

namespace zel::datagen {
namespace {
constexpr double kOmPerOc = 1.724;        // van Bemmelen factor
constexpr double kMineralDensity = 2.65;  // g/cm3
}  // namespace

Hydraulics saxtonRawls(const Horizon& h) {
  const double s = h.sand / 100.0;
  const double c = h.clay / 100.0;
  // The equations were fitted up to 8 % organic matter.
  const double om = std::min(h.organicCarbon * kOmPerOc, 8.0);

  const double t1500t =
      -0.024 * s + 0.487 * c + 0.006 * om + 0.005 * s * om - 0.013 * c * om + 0.068 * s * c + 0.031;
  const double t1500 = t1500t + (0.14 * t1500t - 0.02);
  const double t33t =
      -0.251 * s + 0.195 * c + 0.011 * om + 0.006 * s * om - 0.027 * c * om + 0.452 * s * c + 0.299;
  const double t33 = t33t + (1.283 * t33t * t33t - 0.374 * t33t - 0.015);
  const double ts33t =
      0.278 * s + 0.034 * c + 0.022 * om - 0.018 * s * om - 0.027 * c * om - 0.584 * s * c + 0.078;
  const double ts33 = ts33t + (0.636 * ts33t - 0.107);
  const double ts = t33 + ts33 - 0.097 * s + 0.043;
  const double normalDensity = (1.0 - ts) * kMineralDensity;

  // Dense horizons: higher density, less pore space, less water held at 33 kPa.
  const double density = normalDensity * h.densityFactor;
  const double tsDf = 1.0 - density / kMineralDensity;
  const double t33Df = t33 - 0.2 * (ts - tsDf);

  const double b = (detLog(1500.0) - detLog(33.0)) / (detLog(t33Df) - detLog(t1500));
  const double lambda = 1.0 / b;
  const double drainable = std::max(tsDf - t33Df, 0.005);
  const double ksMatrix = 1930.0 * detPow(drainable, 3.0 - lambda);

  // Rock fragments hold no water and narrow the flow paths.
  const double rv = h.rock / 100.0;
  const double alpha = density / kMineralDensity;
  const double rw = rv / (alpha + rv * (1.0 - alpha));
  const double ksBulk = ksMatrix * (1.0 - rw) / (1.0 - rw * (1.0 - 1.5 * alpha));

  return {density, std::max(t33Df - t1500, 0.0) * (1.0 - rv), ksBulk};
}

double moistAlbedo(double organicCarbon) {
  return 0.6 / detExp(0.4 * organicCarbon * kOmPerOc);
}

double usleK(const Horizon& h) {
  const double ms = h.sand;
  const double msilt = h.silt;
  const double mc = h.clay;
  const double oc = h.organicCarbon;
  const double fcsand = 0.2 + 0.3 * detExp(-0.256 * ms * (1.0 - msilt / 100.0));
  const double fclsi = detPow(msilt / (mc + msilt), 0.3);
  const double forgc = 1.0 - 0.25 * oc / (oc + detExp(3.72 - 2.95 * oc));
  const double sn = 1.0 - ms / 100.0;
  const double fhisand = 1.0 - 0.7 * sn / (sn + detExp(-5.51 + 22.9 * sn));
  return fcsand * fclsi * forgc * fhisand;
}

Permeability permeabilityClass(double ksat) {
  constexpr double kMmPerInch = 25.4;
  const double inPerHour = ksat / kMmPerInch;
  if (inPerHour < 0.06) return Permeability::VerySlow;
  if (inPerHour < 0.2) return Permeability::Slow;
  if (inPerHour < 0.6) return Permeability::ModeratelySlow;
  if (inPerHour < 2.0) return Permeability::Moderate;
  if (inPerHour < 6.0) return Permeability::ModeratelyRapid;
  return Permeability::Rapid;
}

// Wischmeier, Johnson and Cross (1971), as printed with the nomograph in Wischmeier and
// Smith (1978), Agriculture Handbook 537, p. 10:
//   100 K = 2.1e-4 M^1.14 (12 - a) + 3.25 (b - 2) + 2.5 (c - 3)
//   M = (% silt + % very fine sand) (100 - % clay)   [% of the fine earth, silt 0.002-0.05 mm,
//                                                     very fine sand 0.05-0.10 mm]
//   a = organic matter, % by weight (the nomograph stops at 4 %)
//   b = structure class 1-4, c = permeability class 1-6 (rapid to very slow)
// K comes out in US customary units, ton acre h / (hundreds of acre ft tonf in), the units
// the model reads (times 0.1317 gives t ha h / (ha MJ mm)). It is the K of the fine earth;
// the model applies its own coarse-fragment factor from the rock column. The equation was
// fitted for up to 70 % silt + very fine sand; above that it is extended as it stands.
double nomographK(const Horizon& h, Structure structure, Permeability permeability) {
  const double m = (h.silt + h.veryFineSand) * (100.0 - h.clay);
  const double om = std::min(h.organicCarbon * kOmPerOc, 4.0);
  const double k100 = (m > 0 ? 2.1e-4 * detPow(m, 1.14) * (12.0 - om) : 0.0) +
                      3.25 * (static_cast<int>(structure) - 2) +
                      2.5 * (static_cast<int>(permeability) - 3);
  return std::max(k100 / 100.0, 0.0);
}

double ksatWithinClass(double ksat, Permeability stated) {
  constexpr double kMmPerInch = 25.4;
  // Upper limits in in/h of the classes rapid ... very slow, and the lowest limit.
  constexpr double kLimits[] = {20.0, 6.0, 2.0, 0.6, 0.2, 0.06, 0.0015};
  const int c = static_cast<int>(stated);  // 1 rapid ... 6 very slow
  const double high = kLimits[c - 1] * kMmPerInch;
  const double low = kLimits[c] * kMmPerInch;
  return std::clamp(ksat, low, high);
}

double particleSizeK(const Horizon& h) {
  // Geometric mean of the class means (mm): clay 0.001, silt 0.026, sand 1.025.
  const double lnDg =
      (h.clay * detLog(0.001) + h.silt * detLog(0.026) + h.sand * detLog(1.025)) / 100.0;
  const double log10Dg = lnDg / detLog(10.0);
  const double z = (log10Dg + 1.659) / 0.7101;
  const double kSi = 0.0034 + 0.0405 * detExp(-0.5 * z * z);
  constexpr double kUsPerSi = 1 / 0.1317;  // US customary K of 1 t ha h / (ha MJ mm)
  return kSi * kUsPerSi;
}

const char* textureClass(double clay, double silt, double sand) {
  if (silt + 1.5 * clay < 15) return "S";
  if (silt + 2 * clay < 30) return "LS";
  if ((clay >= 7 && clay < 20 && sand > 52) || (clay < 7 && silt < 50)) return "SL";
  if (clay >= 7 && clay < 27 && silt >= 28 && silt < 50 && sand <= 52) return "L";
  if ((silt >= 50 && clay >= 12 && clay < 27) || (silt >= 50 && silt < 80 && clay < 12))
    return "SIL";
  if (silt >= 80 && clay < 12) return "SI";
  if (clay >= 20 && clay < 35 && silt < 28 && sand > 45) return "SCL";
  if (clay >= 27 && clay < 40 && sand > 20 && sand <= 45) return "CL";
  if (clay >= 27 && clay < 40 && sand <= 20) return "SICL";
  if (clay >= 35 && sand > 45) return "SC";
  if (clay >= 40 && silt >= 40) return "SIC";
  return "C";
}

}  // namespace zel::datagen
