#include "model/weather.h"

#include <cstdio>
#include <utility>

#include "model/calendar.h"
#include "model/inputerror.h"
#include "model/textinput.h"

namespace swat {

namespace {

const int kFirstDailyLine = 5;  // title and the three gauge lines come first

std::string dateText(int year, int day) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d%03d", year, day);
  return buf;
}

// Checks that line n of file is the daily line of year/day.
void checkDate(const InputFile& file, int n, int year, int day) {
  if (n > file.count()) {
    throw InputError(file.name, n,
                     "the record ends before " + dateText(year, day) + " (year " +
                         std::to_string(year) + ", day " + std::to_string(day) + ")");
  }
  const std::string& text = file.line(n);
  auto y = parseNumber(columns(text, 1, 4));
  auto d = parseNumber(columns(text, 5, 7));
  if (!y || !d) throw InputError(file.name, n, "date yyyyddd expected in columns 1-7");
  if (static_cast<int>(*y) != year || static_cast<int>(*d) != day) {
    throw InputError(file.name, n,
                     "expected the line of " + dateText(year, day) + ", found " +
                         std::string(columns(text, 1, 7)));
  }
}

}  // namespace

Weather readWeather(const std::string& folder, const Control& control) {
  InputFile pcp = readInputFile(folder, "PCP.PCP");
  InputFile tmp = readInputFile(folder, "TMP.TMP");

  Weather w;
  w.latitude = numberAt(pcp, 2, 8, 12, "latitude");
  w.elevation = numberAt(pcp, 4, 8, 12, "elevation");
  if (w.latitude < -66 || w.latitude > 66)
    throw InputError(pcp.name, 2, "latitude must lie between -66 and 66 degrees");
  // The temperature file's gauge lines are not used, but they must be there.
  if (tmp.count() < kFirstDailyLine - 1)
    throw InputError(tmp.name, tmp.count() + 1, "missing gauge lines");

  int lastYear = control.firstYear + control.years - 1;
  int n = kFirstDailyLine;
  for (int year = control.firstYear; year <= lastYear; ++year) {
    int first = year == control.firstYear ? control.firstDay : 1;
    int last = (year == lastYear && control.lastDay > 0) ? control.lastDay : daysInYear(year);
    for (int day = first; day <= last; ++day, ++n) {
      checkDate(pcp, n, year, day);
      checkDate(tmp, n, year, day);
      DayWeather dw;
      dw.year = year;
      dw.day = day;
      dw.precip = numberAt(pcp, n, 8, 12, "precipitation [mm]");
      dw.tmax = numberAt(tmp, n, 8, 12, "maximum temperature");
      dw.tmin = numberAt(tmp, n, 13, 17, "minimum temperature");
      if (dw.precip < 0 || dw.precip > 1500)
        throw InputError(pcp.name, n,
                         "precipitation must lie between 0 and 1500 mm (no missing values)");
      if (dw.tmax < -70 || dw.tmax > 70 || dw.tmin < -70 || dw.tmin > 70)
        throw InputError(tmp.name, n,
                         "temperatures must lie between -70 and 70 deg C (no missing values)");
      // A record now and then has the two swapped; the day's range is what counts.
      if (dw.tmax < dw.tmin) std::swap(dw.tmax, dw.tmin);
      w.days.push_back(dw);
    }
  }
  return w;
}

}  // namespace swat
