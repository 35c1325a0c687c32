#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Synthetic model output with the right characters at the right places:
// basins.sbs lines of 600 characters and an output.std with the harvest.
namespace zel::test {

// One line of basins.sbs, in the file's own units.
struct SbsRow {
  double month = 1;
  double precip = 0, runoff = 0, sediment = 0, orgp = 0, sedp = 0, solp = 0, biomass = 0;
};

// Puts text right-aligned into the field that starts at `first` (from 1); a
// longer text shifts the rest of the line, as a real overflow would.
inline void placeField(std::string& line, std::size_t first, std::size_t width,
                       const std::string& text) {
  if (line.size() < first - 1 + width) line.resize(first - 1 + width, ' ');
  std::string cell = text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
  line.replace(first - 1, width, cell);
}

inline std::string number(double v, int decimals = 4) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

// As many of four decimals as fit a ten-character field.
inline std::string tenWide(double v) {
  for (int d = 4; d > 0; --d) {
    std::string s = number(v, d);
    if (s.size() <= 10) return s;
  }
  return number(v, 0);
}

inline std::string sbsLine(const SbsRow& r) {
  std::string line(600, ' ');
  line.replace(0, 10, "HRU    1  ");
  placeField(line, 29, 4, number(r.month, 0));
  placeField(line, 43, 10, tenWide(r.precip));
  placeField(line, 193, 10, tenWide(r.runoff));
  placeField(line, 243, 10, tenWide(r.sediment));
  placeField(line, 453, 10, tenWide(r.orgp));
  placeField(line, 463, 10, tenWide(r.sedp));
  placeField(line, 513, 10, tenWide(r.solp));
  placeField(line, 573, 10, tenWide(r.biomass));
  return line;
}

// Nine heading lines, the rows, then a last line (which is never processed),
// each with CR LF: N = 9 + rows + 1 line ends.
inline std::string sbsFile(const std::vector<std::string>& rows, const std::string& last) {
  std::string s;
  for (int i = 1; i <= 9; ++i) s += "heading line " + std::to_string(i) + "\r\n";
  for (const auto& r : rows) s += r + "\r\n";
  return s + last + "\r\n";
}

// The line of the averages that closes basins.sbs: its month field holds the
// number of years. Its figures are large, so a sum that took them would show.
inline std::string averagesLine(int years) {
  return sbsLine(SbsRow{static_cast<double>(years), 9999, 9999, 9999, 9999, 9999, 9999, 9999});
}

// The rows, closed by the averages line of as many years as they hold year
// lines (month field above 12).
inline std::string sbsFile(const std::vector<SbsRow>& rows) {
  std::vector<std::string> lines;
  int years = 0;
  for (const auto& r : rows) {
    lines.push_back(sbsLine(r));
    if (r.month > 12) ++years;
  }
  return sbsFile(lines, averagesLine(years));
}

// The fewest whole years that make the 50 lines a complete basins.sbs needs.
inline constexpr int kFewestYears = 4;

// `years` years as the model writes them: months 1–12 alike (month set per
// line), then the year's line (month field the year, from 1990, holding the
// twelve months' sums).
inline std::vector<SbsRow> simulatedYears(int years, const SbsRow& each) {
  std::vector<SbsRow> rows;
  for (int y = 0; y < years; ++y) {
    for (int m = 1; m <= 12; ++m) {
      SbsRow r = each;
      r.month = m;
      rows.push_back(r);
    }
    rows.push_back(SbsRow{1990.0 + y, 12 * each.precip, 12 * each.runoff, 12 * each.sediment,
                          12 * each.orgp, 12 * each.sedp, 12 * each.solp, each.biomass});
  }
  return rows;
}

// Where month m (1–12) of year y (from 0) lies among the rows of simulatedYears.
inline std::size_t monthRowIndex(int y, int m) {
  return static_cast<std::size_t>(y * 13 + m - 1);
}

// output.std of `lines` lines whose line 465 holds hayField at 153–158.
inline std::string outputStd(const std::string& hayField, int lines = 470) {
  std::string s;
  for (int i = 1; i <= lines; ++i) {
    std::string line(170, ' ');
    line.replace(0, 6, "line  ");
    if (i == 465) line.replace(152, 6, hayField);
    s += line + "\r\n";
  }
  return s;
}

}  // namespace zel::test
