#include "model/control.h"

#include <cmath>

#include "model/calendar.h"
#include "model/inputerror.h"
#include "model/namedvalues.h"
#include "model/textinput.h"

namespace swat {

namespace {

int wholeNumber(const NamedValues& values, const InputFile& file, const std::string& name,
                int fallback, int low, int high, bool required) {
  auto value = values.number(name);
  if (!value) {
    if (required) throw InputError(file.name, 0, "no " + name + " entry");
    return fallback;
  }
  if (*value != std::floor(*value) || *value < low || *value > high) {
    throw InputError(file.name, values.lineOf(name),
                     name + " must be a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high));
  }
  return static_cast<int>(*value);
}

}  // namespace

Control readControl(const std::string& folder) {
  InputFile file = readInputFile(folder, "Basins.cod");
  if (file.count() < 2) throw InputError(file.name, 0, "no entries");
  NamedValues values(file, 2);
  Control c;
  c.title = std::string(trimmed(file.line(1)));
  c.years = wholeNumber(values, file, "NBYR", 0, 1, 500, true);
  c.firstYear = wholeNumber(values, file, "IYR", 0, 1000, 3000, true);
  c.firstDay = wholeNumber(values, file, "IDAF", 1, 0, 366, false);
  if (c.firstDay == 0) c.firstDay = 1;
  c.lastDay = wholeNumber(values, file, "IDAL", 0, 0, 366, false);
  c.print = wholeNumber(values, file, "IPRINT", 0, 0, 2, false);
  c.skipYears = wholeNumber(values, file, "NYSKIP", 0, 0, 500, false);

  int lastYear = c.firstYear + c.years - 1;
  if (c.firstDay > daysInYear(c.firstYear))
    throw InputError(file.name, values.lineOf("IDAF"), "IDAF is past the end of the first year");
  if (c.lastDay > daysInYear(lastYear))
    throw InputError(file.name, values.lineOf("IDAL"), "IDAL is past the end of the last year");
  if (c.years == 1 && c.lastDay != 0 && c.lastDay < c.firstDay)
    throw InputError(file.name, values.lineOf("IDAL"), "IDAL comes before IDAF");
  if (c.skipYears >= c.years)
    throw InputError(file.name, values.lineOf("NYSKIP"), "NYSKIP leaves no year to report");
  return c;
}

}  // namespace swat
