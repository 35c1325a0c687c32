#pragma once

#include <string>
#include <vector>

#include "model/control.h"

namespace swat {

struct DayWeather {
  int year = 0;
  int day = 0;        // day of the year
  double precip = 0;  // mm
  double tmax = 0;    // deg C
  double tmin = 0;
};

// The daily record of the one gauge in "PCP.PCP" and "TMP.TMP" for the days
// the control file asks for.
struct Weather {
  double latitude = 0;   // degrees, from the precipitation file
  double elevation = 0;  // m
  std::vector<DayWeather> days;
};

Weather readWeather(const std::string& folder, const Control& control);

}  // namespace swat
