#include "detmath.h"

#include <cmath>

namespace zel::datagen {
namespace {
constexpr double kLn2 = 0.693147180559945309417232121458;
}

double detLog(double x) {
  // x = m * 2^e with m in [sqrt(1/2), sqrt(2)): ln x = e ln 2 + 2 atanh((m - 1) / (m + 1)).
  int e = 0;
  double m = std::frexp(x, &e);  // exact, m in [0.5, 1)
  if (m < 0.70710678118654752440) {
    m *= 2.0;  // exact
    --e;
  }
  const double z = (m - 1.0) / (m + 1.0);  // |z| < 0.172; 0 for x = 1
  const double z2 = z * z;
  double term = z;
  double sum = 0.0;
  for (int k = 1; k < 50; k += 2) {
    sum += term / k;
    term *= z2;
  }
  return 2.0 * sum + e * kLn2;
}

double detExp(double x) {
  // x = k ln 2 + r with |r| <= ln 2 / 2; exp x = 2^k exp r.
  const double kd = std::nearbyint(x / kLn2);
  const double r = x - kd * kLn2;
  double term = 1.0;
  double sum = 1.0;
  for (int n = 1; n < 30; ++n) {
    term *= r / n;
    sum += term;
  }
  return std::ldexp(sum, static_cast<int>(kd));  // exact
}

double detPow(double base, double exponent) {
  return detExp(exponent * detLog(base));
}

}  // namespace zel::datagen
