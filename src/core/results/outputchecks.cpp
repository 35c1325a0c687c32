#include "core/results/outputchecks.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "core/base/numeric.h"
#include "core/base/textfile.h"

namespace zel {
namespace {

std::string lineName(std::size_t number) {
  return "line " + std::to_string(number) + " of basins.sbs";
}

// The first figure of the line that is negative, by its column's name.
std::string negativeFigure(const SbsLine& l) {
  const struct {
    const char* name;
    double value;
  } figures[] = {{"PRECIP", l.precip}, {"SURQ", l.runoff}, {"SYLD", l.sediment}, {"ORGP", l.orgp},
                 {"SEDP", l.sedp},     {"SOLP", l.solp},   {"BIOM", l.biomass}};
  for (const auto& f : figures)
    if (f.value < 0) return std::string(f.name) + " " + plainNumber(f.value);
  return {};
}

bool wholeNumber(double v) {
  return std::isfinite(v) && v == std::floor(v);
}

}  // namespace

std::string sbsFault(const std::vector<SbsLine>& processed, const std::optional<SbsLine>& last,
                     std::size_t firstLine) {
  int month = 0;  // the month the last month line held, 0 after a year line
  int years = 0;
  double lastYear = 0;
  for (std::size_t i = 0; i < processed.size(); ++i) {
    const SbsLine& l = processed[i];
    const std::string where = lineName(firstLine + i);
    if (std::string negative = negativeFigure(l); !negative.empty())
      return where + " holds a negative figure: " + negative + ".";
    if (month < 12) {
      if (l.month != month + 1)
        return where + " should be the line of month " + std::to_string(month + 1) + " but its " +
               "month field holds " + std::string(l.monthField) + ".";
      ++month;
      continue;
    }
    // After December comes the year's line: a year, one more than the last.
    if (!wholeNumber(l.month) || l.month <= 12 || (years > 0 && l.month != lastYear + 1))
      return where + " should be the line of a year but its month field holds " +
             std::string(l.monthField) + ".";
    lastYear = l.month;
    ++years;
    month = 0;
  }
  if (month != 0)
    return "basins.sbs stops in the middle of a year: the line of month " + std::to_string(month) +
           " is not followed by the rest of the year.";
  if (years == 0) return "basins.sbs holds no whole year.";
  const std::string averages = lineName(firstLine + processed.size());
  if (!last)
    return averages + ", the line of the averages, is cut short or holds a field that is not " +
           "a number.";
  if (last->month != years)
    return averages + " should be the line of the averages of " + std::to_string(years) +
           " years but its month field holds " + std::string(last->monthField) + ".";
  if (std::string negative = negativeFigure(*last); !negative.empty())
    return averages + " holds a negative figure: " + negative + ".";
  return {};
}

std::string outputStdFault(const std::string& path, std::size_t statisticsLine,
                           std::size_t fieldEnd) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return {};
  auto lines = readRawLines(path, statisticsLine);
  if (!lines) return "output.std cannot be read.";
  if (lines->size() < statisticsLine)
    return "output.std stops at line " + std::to_string(lines->size()) +
           ", before its statistics line " + std::to_string(statisticsLine) + ".";
  if (lines->back().size() < fieldEnd)
    return "output.std is cut short in its statistics line " + std::to_string(statisticsLine) + ".";
  return {};
}

}  // namespace zel
