#pragma once

#include <algorithm>
#include <cmath>

namespace swat {

// The curve x / (x + exp(a - b x)) through two points (EPIC, Williams et al.
// 1984; SWAT theoretical documentation, plant growth); used for leaf area
// development, the optimal nutrient shares over the season and frost damage.
struct SCurve {
  double a = 0, b = 0;
  SCurve(double x1, double y1, double x2, double y2) {
    y1 = std::clamp(y1, 1e-6, 0.999999);
    y2 = std::clamp(y2, 1e-6, 0.999999);
    double l1 = std::log(x1 / y1 - x1), l2 = std::log(x2 / y2 - x2);
    b = (x2 != x1) ? (l1 - l2) / (x2 - x1) : 0;
    a = l1 + b * x1;
  }
  double at(double x) const {
    if (x <= 0) return 0;
    return x / (x + std::exp(std::clamp(a - b * x, -700.0, 700.0)));
  }
};

}  // namespace swat
