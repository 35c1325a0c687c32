#pragma once

namespace zel::datagen {

// Logarithm, exponential and power built from + - * / only. The C library's
// versions may differ in the last bit between platforms; these do not, so the
// generated files keep their checksums wherever they are rebuilt.
double detLog(double x);  // x > 0
double detExp(double x);
double detPow(double base, double exponent);  // base > 0

// Standard normal deviate from 12 uniforms (Irwin-Hall): exact arithmetic,
// bounded at +-6, which suits daily temperature residuals.
template <class R>
double standardNormal(R& rng) {
  double sum = 0.0;
  for (int i = 0; i < 12; ++i) sum += rng.uniform();
  return sum - 6.0;
}

}  // namespace zel::datagen
