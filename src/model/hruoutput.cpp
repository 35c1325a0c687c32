#include "model/hruoutput.h"

#include "model/format.h"

namespace swat {

namespace {

std::string dataLine(const Simulation& sim, int monthField, const Values& v) {
  std::string line = padRight(sim.plantName, 4) + fmt("%5d", 1) + " 000010001" + fmt("%5d", 1) +
                     fmt("%4d", 0) + fmt("%4d", monthField) + field10(sim.areaHa / 100);
  for (double x : v) line += field10(x);
  return line;
}

}  // namespace

std::vector<std::string> hruOutputLines(const Inputs& in, const Simulation& sim) {
  std::vector<std::string> lines;
  lines.push_back("1");
  lines.push_back(
      "     SWAT2000 field model (ZEL Calculator)     daily HRU simulation, monthly output");
  lines.push_back("");
  lines.push_back("    General Input/Output section (file.cio):");
  lines.push_back("    " + in.control.title);
  lines.push_back(fmt("    %d years from %d", in.control.years, in.control.firstYear));
  lines.push_back("");
  lines.push_back("");
  std::string heading = "LULC  HRU       GIS  SUB MGT MON   AREAkm2";
  for (const ColumnInfo& c : kColumns) heading += padLeft(c.heading, 10);
  lines.push_back(heading);

  std::size_t m = 0;
  for (const PeriodRecord& year : sim.years) {
    for (; m < sim.months.size() && sim.months[m].year == year.year; ++m)
      lines.push_back(dataLine(sim, sim.months[m].month, sim.months[m].values));
    lines.push_back(dataLine(sim, year.year, year.values));
  }
  lines.push_back(dataLine(sim, static_cast<int>(sim.years.size()), sim.average));
  return lines;
}

}  // namespace swat
