#include "weather.h"

#include <cmath>
#include <cstdio>

#include "detmath.h"
#include "rng.h"

namespace zel::datagen {
namespace {

// Wet-day amounts: 0.1 mm plus a mixture of two exponentials, the larger with
// 2.5 times the mean of the smaller, drawn a quarter of the time. This gives
// the skew of daily totals (a day above 100 mm about once in three years).
constexpr double kSmallShare = 0.75;
constexpr double kLargeRatio = 2.5;
constexpr double kWetFloor = 0.1;
// Day-to-day persistence of temperature anomalies and their coupling.
constexpr double kLagMax = 0.65;
constexpr double kLagMin = 0.60;
constexpr double kCrossMinMax = 0.60;
// Wet days are cooler by day and milder by night; dry days make up for it so
// that the monthly means stay those of the normals.
constexpr double kWetShiftMax = 0.5;
constexpr double kWetShiftMin = 0.2;

// Adding 0.0 turns a negative zero into zero, which prints without a sign.
double roundTenth(double v) {
  return std::nearbyint(v * 10.0) / 10.0 + 0.0;
}

// Monthly mean interpolated linearly between mid-month values (cyclic).
double seasonal(const std::array<double, 12>& v, int month, int day, int dim) {
  const double pos = (day + 0.5) / dim;  // 0..1 within the month
  if (pos < 0.5) {
    const int prev = (month + 11) % 12;
    const double w = pos + 0.5;
    return v[prev] * (1.0 - w) + v[month] * w;
  }
  const int next = (month + 1) % 12;
  const double w = pos - 0.5;
  return v[month] * (1.0 - w) + v[next] * w;
}

std::string fmt(const char* format, auto... args) {
  char buf[128];
  std::snprintf(buf, sizeof buf, format, args...);
  return buf;
}

}  // namespace

bool isLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}
int daysInYear(int year) {
  return isLeapYear(year) ? 366 : 365;
}
int daysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 1 && isLeapYear(year) ? 29 : kDays[month];
}

std::vector<Day> simulate(const Station& st) {
  Rng rng(st.seed);
  std::vector<Day> out;
  bool wet = false;
  double eMax = 0.0;
  double eMin = 0.0;
  bool first = true;
  for (int y = st.firstYear; y < st.firstYear + st.years; ++y) {
    int doy = 0;
    for (int m = 0; m < 12; ++m) {
      const double meanDays = m == 1 ? 28.25 : daysInMonth(1975, m);
      const double wetShare = st.wetDays[m] / meanDays;
      const double pWetAfterDry = wetShare * (1.0 - st.persistence);
      const double pWetAfterWet = pWetAfterDry + st.persistence;
      const double wetMean = st.precip[m] / st.wetDays[m] - kWetFloor;
      const double smallMean = wetMean / (kSmallShare + (1.0 - kSmallShare) * kLargeRatio);
      const int dim = daysInMonth(y, m);
      for (int d = 0; d < dim; ++d) {
        ++doy;
        // The same draws every day, wet or dry, keep the stream aligned.
        const double uWet = rng.uniform();
        const double uMix = rng.uniform();
        const double uAmount = rng.uniformPositive();
        const double z1 = standardNormal(rng);
        const double z2 = standardNormal(rng);
        if (first) {
          wet = uWet < wetShare;
          eMax = z1;
          eMin = kCrossMinMax * z1 + std::sqrt(1.0 - kCrossMinMax * kCrossMinMax) * z2;
          first = false;
        } else {
          wet = uWet < (wet ? pWetAfterWet : pWetAfterDry);
          eMax = kLagMax * eMax + std::sqrt(1.0 - kLagMax * kLagMax) * z1;
          const double zMin = kCrossMinMax * z1 + std::sqrt(1.0 - kCrossMinMax * kCrossMinMax) * z2;
          eMin = kLagMin * eMin + std::sqrt(1.0 - kLagMin * kLagMin) * zMin;
        }
        double precip = 0.0;
        if (wet) {
          const double mean = uMix < kSmallShare ? smallMean : smallMean * kLargeRatio;
          precip = kWetFloor - mean * detLog(uAmount);
          if (precip > 999.9) precip = 999.9;  // the file's field holds 5 characters
        }
        const double sdMax = seasonal(st.tmaxSd, m, d, dim);
        const double sdMin = seasonal(st.tminSd, m, d, dim);
        const double shiftMax = wet ? -kWetShiftMax * (1.0 - wetShare) : kWetShiftMax * wetShare;
        const double shiftMin = wet ? kWetShiftMin * (1.0 - wetShare) : -kWetShiftMin * wetShare;
        double tmax = seasonal(st.tmaxMean, m, d, dim) + sdMax * (eMax + shiftMax);
        double tmin = seasonal(st.tminMean, m, d, dim) + sdMin * (eMin + shiftMin);
        if (tmax - tmin < 1.0) {  // keep a diurnal range; the daily mean stays
          const double mid = (tmax + tmin) / 2.0;
          tmax = mid + 0.5;
          tmin = mid - 0.5;
        }
        out.push_back({y, doy, roundTenth(precip), roundTenth(tmax), roundTenth(tmin)});
      }
    }
  }
  return out;
}

std::vector<std::string> controlLines(const Station& st) {
  auto row = [](long value, const char* text) { return fmt("%16ld    | %s", value, text); };
  return {
      "Control file, " + st.title,
      row(st.years, "NBYR : Number of years simulated"),
      row(st.firstYear, "IYR : Beginning year of simulation"),
      row(1, "IDAF : Beginning julian day of simulation"),
      row(0, "IDAL : Ending julian day of simulation (0 = end of the last year)"),
      row(0, "IPRINT : Print code (0 = monthly)"),
      row(0, "NYSKIP : Number of years to skip output printing"),
  };
}

std::vector<std::string> precipLines(const Station& st, const std::vector<Day>& days) {
  std::vector<std::string> lines = {
      st.title,
      fmt("Lati   %5.1f", st.latitude),
      fmt("Long   %5.1f", st.longitude),
      fmt("Elev   %5d", st.elevation),
  };
  lines.reserve(lines.size() + days.size());
  for (const Day& d : days) lines.push_back(fmt("%4d%03d%05.1f", d.year, d.dayOfYear, d.precip));
  return lines;
}

std::vector<std::string> tempLines(const Station& st, const std::vector<Day>& days) {
  std::vector<std::string> lines = {
      st.title,
      fmt("Lati   %10.3f", st.latitude),
      fmt("Long   %10.3f", st.longitude),
      fmt("Elev   %10d", st.elevation),
  };
  lines.reserve(lines.size() + days.size());
  for (const Day& d : days)
    lines.push_back(fmt("%4d%03d%05.1f%05.1f", d.year, d.dayOfYear, d.tmax, d.tmin));
  return lines;
}

}  // namespace zel::datagen
