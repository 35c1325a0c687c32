#include "modelfolder.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/swatin/chmfile.h"
#include "core/swatin/hrufile.h"
#include "core/swatin/mgtfile.h"
#include "support/fakeclock.h"
#include "support/fakehost.h"

namespace swat::test {

namespace fs = std::filesystem;

namespace {

std::string number(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.10g", v);
  return buf;
}

std::string f(const char* format, double a) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, a);
  return buf;
}
std::string d(const char* format, int a) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, a);
  return buf;
}

std::string join(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

// The plan in the planner's fields: what the main window would hold.
zel::Plan planOf(const FieldPlan& p) {
  zel::Plan plan;
  plan.Owner = "Model tests";
  plan.field = "Test field";
  plan.Area = "40";
  plan.Soil = "TsTs TESTSOIL";
  plan.Forage = p.forage;
  plan.STP = number(p.stp);
  plan.MINF = number(p.minForage);
  plan.YG = "4";
  plan.slope = number(p.slopePercent);
  plan.SL = number(p.slopeLengthFt);
  for (int m = 1; m <= 12; ++m) {
    zel::MonthRow& row = plan.months[static_cast<std::size_t>(m - 1)];
    for (int g : p.grazedMonths)
      if (g == m && p.stockingRate > 0) row.GR = number(p.stockingRate);
    if (m == p.litterMonth && (p.litterN > 0 || p.litterP2O5 > 0)) {
      row.LN = number(p.litterN);
      row.LP = number(p.litterP2O5);
    }
    for (int h : p.hayMonths)
      if (h == m) row.hay = 1;
  }
  return plan;
}

// A small deterministic generator, so that every run sees the same record.
struct Random {
  std::uint64_t state;
  double next() {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>((state >> 11) & ((1ULL << 53) - 1)) /
           static_cast<double>(1ULL << 53);
  }
};

}  // namespace

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<std::string> fileLines(const std::string& path) {
  std::vector<std::string> lines;
  std::istringstream in(readFile(path));
  std::string l;
  while (std::getline(in, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  return lines;
}

void writeFieldFiles(const std::string& dir, const FieldPlan& plan) {
  // The program's own writers, in an application folder of their own beside
  // the run's files: the curve number is given as the override, as the
  // special tools window sets it, so the soil's group does not matter.
  const std::string app = dir + "/.writers";
  fs::create_directories(app + "/bin");
  fs::create_directories(app + "/soils");
  writeFile(app + "/soils/soilindex.txt", "TESTSOIL,B\r\n");
  zel::Session session;
  session.appDir = app;
  session.plan = planOf(plan);
  session.options.cnoverride = number(plan.cn2);
  zel::test::FakeHost host;
  zel::test::FakeClock clock;
  zel::RunRecord record;
  if (!zel::writehru(session, host, clock) || !zel::writechm(session, host, clock) ||
      !zel::writemgt(session, host, clock, record)) {
    std::string why = host.messages.empty() ? "" : host.messages.front().text;
    throw std::runtime_error("the writers stopped: " + why);
  }
  for (const char* name : {"000010001.mgt", "000010001.hru", "000010001.chm"})
    fs::copy_file(session.inBin(name), dir + "/" + name, fs::copy_options::overwrite_existing);
  fs::remove_all(app);
}

void writeControl(const std::string& dir, int years, int firstYear) {
  std::vector<std::string> lines{"Control file of the model tests"};
  auto entry = [&](int v, const char* name, const char* text) {
    lines.push_back(d("%16d", v) + "    | " + name + " : " + text);
  };
  entry(years, "NBYR", "Number of years simulated");
  entry(firstYear, "IYR", "Beginning year of simulation");
  entry(1, "IDAF", "Beginning julian day of simulation");
  entry(0, "IDAL", "Ending julian day of simulation");
  entry(0, "IPRINT", "Print code (0 = monthly)");
  entry(0, "NYSKIP", "Number of years to skip output printing");
  writeFile(dir + "/Basins.cod", join(lines));
}

void writeWeather(const std::string& dir, int years, int firstYear, double latitude) {
  std::vector<std::string> pcp{"Precipitation Input File pcp.pcp  model tests",
                               "Lati   " + f("%5.1f", latitude), "Long   -94.2", "Elev     400"};
  std::vector<std::string> tmp{"Temperature Input File tmp.tmp  model tests",
                               "Lati   " + f("%10.4f", latitude), "Long   " + f("%10.4f", -94.2),
                               "Elev   " + f("%10.0f", 400)};
  Random r{20261213};
  bool wet = false;
  for (int y = firstYear; y < firstYear + years; ++y) {
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    for (int day = 1; day <= (leap ? 366 : 365); ++day) {
      double season = std::cos(2 * 3.14159265358979 * (day - 200) / 365.0);
      wet = r.next() < (wet ? 0.45 : 0.22);
      double rain = wet ? std::round(-11.0 * std::log(1 - r.next()) * 10) / 10 : 0.0;
      rain = std::min(rain, 250.0);
      double tmax = std::round((22 + 11 * season + 6 * (r.next() - 0.5) - (wet ? 3 : 0)) * 10) / 10;
      double tmin = std::round((tmax - 9 - 4 * r.next()) * 10) / 10;
      std::string date = d("%04d", y) + d("%03d", day);
      pcp.push_back(date + f("%05.1f", rain));
      tmp.push_back(date + f("%05.1f", tmax) + f("%05.1f", tmin));
    }
  }
  writeFile(dir + "/PCP.PCP", join(pcp));
  writeFile(dir + "/TMP.TMP", join(tmp));
}

void writeFixtureData(const std::string& dir, int years, int firstYear) {
  const std::string fixtures = ZEL_MODEL_FIXTURES;
  for (const char* name : {"crop.dat", "fert.dat", "till.dat", "Basins.BSN"})
    fs::copy_file(fixtures + "/" + name, dir + "/" + name, fs::copy_options::overwrite_existing);
  fs::copy_file(fixtures + "/TESTLOAM.sol", dir + "/000010001.sol",
                fs::copy_options::overwrite_existing);
  writeControl(dir, years, firstYear);
  writeWeather(dir, years, firstYear, 36.0);
}

std::optional<std::string> copyInstallationData(const std::string& appDir, const std::string& dir) {
  const std::string bin = appDir + "/bin/";
  const std::pair<const char*, const char*> copies[] = {
      {"radidavo.cod", "Basins.cod"}, {"radidavo.PCP", "PCP.PCP"}, {"radidavo.TMP", "TMP.TMP"},
      {"ZEL.BSN", "Basins.BSN"},      {"crop.dat", "crop.dat"},    {"fert.dat", "fert.dat"},
      {"till.dat", "till.dat"}};
  for (const auto& [from, to] : copies) {
    if (!fs::exists(bin + from)) return "the installation has no bin/" + std::string(from);
  }
  // A soil of hydrologic group B from the soil index.
  std::string index = appDir + "/soils/soilindex.txt";
  if (!fs::exists(index)) return std::string("the installation has no soils/soilindex.txt");
  std::string soil;
  for (const std::string& line : fileLines(index)) {
    auto comma = line.find(',');
    if (comma == std::string::npos) continue;
    std::string name = line.substr(0, comma);
    std::string group = line.substr(comma + 1, 1);
    if (group == "B" && fs::exists(appDir + "/soils/" + name + ".sol")) {
      soil = name;
      break;
    }
  }
  if (soil.empty()) return std::string("the installation has no soil file of hydrologic group B");
  for (const auto& [from, to] : copies)
    fs::copy_file(bin + from, dir + "/" + to, fs::copy_options::overwrite_existing);
  fs::copy_file(appDir + "/soils/" + soil + ".sol", dir + "/000010001.sol",
                fs::copy_options::overwrite_existing);
  // The writer stamps the basin file's first two lines; the area line is what the model reads.
  std::vector<std::string> bsn = fileLines(dir + "/Basins.BSN");
  if (bsn.size() >= 2) {
    bsn[0] = "Created 12/13/2026  9:05:07 AM  ZEL Calculator 2.0 for SWAT 2000";
    bsn[1] = "           0.162    | Modified : Area of the watershed [km2])";
    writeFile(dir + "/Basins.BSN", join(bsn));
  }
  return std::nullopt;
}

}  // namespace swat::test
