#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "data/datafiles.h"

namespace zel::test {
namespace {

// The per-layer rows of the soil file, in order, with what each may hold.
struct RowRule {
  const char* label;
  double min;
  double max;
};
constexpr RowRule kRows[] = {
    {" Depth                [mm]:", 1, 5000},  {" Bulk Density Moist [g/cc]:", 1.0, 2.5},
    {" Ave. AW Incl. Rock Frag  :", 0.0, 0.4}, {" Ksat. (est.)      [mm/hr]:", 0.01, 200},
    {" Organic Carbon [weight %]:", 0, 10},    {" Clay           [weight %]:", 0, 100},
    {" Silt           [weight %]:", 0, 100},   {" Sand           [weight %]:", 0, 100},
    {" Rock Fragments   [vol. %]:", 0, 95},    {" Soil Albedo (Moist)      :", 0, 1},
    {" Erosion K                :", 0, 0.65},  {" Salinity (EC, Form 5)    :", 0, 0},
};

std::map<std::string, std::vector<std::string>> indexGroups() {
  std::map<std::string, std::vector<std::string>> groups;
  for (const auto& line : crlfLines(installed("soils/soilindex.txt"))) {
    const auto comma = line.find(',');
    if (comma == std::string::npos) {
      ADD_FAILURE() << "index line without a comma: " << line;
      continue;
    }
    groups[line.substr(0, comma)].push_back(line.substr(comma + 1));
  }
  return groups;
}

TEST(SoilIndex, EverySeriesOfTheListHasExactlyOneLineWithAGroupAToD) {
  const auto groups = indexGroups();
  const auto names = soilSeriesNames();
  EXPECT_EQ(names.size(), 37U);
  for (const auto& name : names) {
    auto it = groups.find(name);
    ASSERT_NE(it, groups.end()) << name;
    ASSERT_EQ(it->second.size(), 1U) << name;
    const std::string& g = it->second[0];
    EXPECT_TRUE(g == "A" || g == "B" || g == "C" || g == "D") << name << " \"" << g << "\"";
  }
  EXPECT_EQ(groups.size(), names.size()) << "the index names a series the list does not hold";
}

// Reads the numbers after the 27-character label, 12 characters each.
std::vector<double> fields(const std::string& line, const std::string& file) {
  std::vector<double> v;
  if (line.size() < 27 || (line.size() - 27) % 12 != 0) {
    ADD_FAILURE() << file << ": row of " << line.size() << " characters: " << line;
    return v;
  }
  for (std::size_t at = 27; at < line.size(); at += 12) {
    const std::string f = line.substr(at, 12);
    std::istringstream in(f);
    double x = 0;
    std::string rest;
    if (!(in >> x) || (in >> rest)) ADD_FAILURE() << file << ": field \"" << f << "\"";
    v.push_back(x);
  }
  return v;
}

TEST(SoilFiles, EverySeriesHasAFileInTheModelLayoutWithSoundLayers) {
  const auto groups = indexGroups();
  for (const auto& name : soilSeriesNames()) {
    SCOPED_TRACE(name);
    const std::string file = installed("soils/" + name + ".sol");
    const auto lines = crlfLines(file);
    ASSERT_EQ(lines.size(), 20U);
    EXPECT_EQ(lines[1], " Soil Name: " + name);
    ASSERT_EQ(lines[2].rfind(" Soil Hydrologic Group: ", 0), 0U);
    EXPECT_EQ(lines[2].substr(24), groups.at(name).at(0)) << "file and index disagree";
    ASSERT_EQ(lines[3].substr(0, 27), " Maximum rooting depth(m) :");
    const double rootDepth = std::stod(lines[3].substr(27));
    EXPECT_EQ(lines[4], " Porosity fraction from which anions are excluded: 0.500");
    ASSERT_EQ(lines[5].rfind(" Crack volume potential of soil:", 0), 0U);
    ASSERT_EQ(lines[6].rfind(" Texture 1                : ", 0), 0U);
    EXPECT_EQ(lines[19], std::string(30, ' '));

    std::vector<std::vector<double>> rows;
    for (std::size_t r = 0; r < std::size(kRows); ++r) {
      const std::string& line = lines[7 + r];
      ASSERT_EQ(line.substr(0, 27), kRows[r].label);
      rows.push_back(fields(line, file));
      for (double v : rows.back()) {
        EXPECT_GE(v, kRows[r].min) << kRows[r].label;
        EXPECT_LE(v, kRows[r].max) << kRows[r].label;
      }
    }
    const std::size_t layers = rows[0].size();
    ASSERT_GE(layers, 1U);
    ASSERT_LE(layers, 10U);
    for (const auto& r : rows) ASSERT_EQ(r.size(), layers) << "rows differ in layer count";
    for (std::size_t l = 1; l < layers; ++l) EXPECT_GT(rows[0][l], rows[0][l - 1]) << "depths";
    for (std::size_t l = 0; l < layers; ++l)
      EXPECT_NEAR(rows[5][l] + rows[6][l] + rows[7][l], 100.0, 0.011) << "clay+silt+sand";
    EXPECT_GT(rootDepth, 0);
    EXPECT_LE(rootDepth, rows[0][layers - 1]) << "roots below the profile";
    // One texture per layer in the texture text.
    const std::string texture = lines[6].substr(28);
    std::size_t parts = 1;
    for (char c : texture) parts += c == '-';
    EXPECT_EQ(parts, layers) << texture;
  }
}

}  // namespace
}  // namespace zel::test
