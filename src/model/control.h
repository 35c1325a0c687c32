#pragma once

#include <string>

namespace swat {

// The control file "Basins.cod": which years the run covers.
struct Control {
  std::string title;
  int years = 0;      // NBYR
  int firstYear = 0;  // IYR
  int firstDay = 1;   // IDAF, day of the first year
  int lastDay = 0;    // IDAL, day of the last year; 0 = its last day
  int print = 0;      // IPRINT (0 = monthly output)
  int skipYears = 0;  // NYSKIP
};

Control readControl(const std::string& folder);

}  // namespace swat
