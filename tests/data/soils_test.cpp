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

// Rows worked by hand from the Official Series Descriptions (in /soil-osd of the shared
// references), independently of the generator. Surface K is the Wischmeier-Smith nomograph
// up to 70 % silt + very fine sand (AH-703's particle-size equation beyond),
//   100 K = 2.1e-4 M^1.14 (12 - OM) + 3.25 (structure - 2) + 2.5 (permeability - 3),
//   M = (silt + very fine sand) (100 - clay), OM = 1.724 OC,
// with very fine sand taken as half the sand of silty textures and a quarter of the sand of
// sandy ones, as the layer table does.
struct HandRow {
  const char* name;
  const char* group;
  double rootDepth;  // mm
  const char* texture;
  std::vector<double> depths;  // mm
  double surfaceK;
  double surfaceRock;  // vol. %
};
const HandRow kHandRows[] = {
    // Fragipan. CAPTINA OSD: Ap 0-23 silt loam, weak medium granular (structure 3), 10YR 4/3
    // (OC 1.2 %); BE 23-36 silt loam; Bt 36-64 silty clay loam; 2Btx 64-147 silty clay loam,
    // brittle (fragipan) with roots between the prisms down to 51 in (130 cm); 3Bt 147-203
    // extremely gravelly clay. Moderately well drained, no water table within 60 cm named;
    // Ksat moderately high above the fragipan and moderately low in it: group C.
    // Surface: clay 15, silt 68, sand 17, vfs 8: silt + vfs 76 %, beyond the nomograph's
    // 70 %, so AH-703's particle-size K: Dg 0.0298 mm -> 0.0432 SI -> K 0.33.
    {"CAPTINA", "C", 1300, "SIL-SIL-SICL-SICL-C", {230, 360, 640, 1470, 2030}, 0.33, 0},
    // Claypan. TALOKA OSD: A 0-20 silt loam, weak medium granular (3), 10YR 3/2 (OC 1.6 %);
    // E1, E2 20-71 silt loam (albic); Bt1 71-86 silty clay, Bt2, Bt3 86-152 and BC 152-198
    // silty clay loam. Perched water table at 30-61 cm and Ksat low: group D; roots stop at
    // the abrupt claypan at 71 cm. The OSD's one class (very slow) is the claypan's, so the A
    // takes the class of its own conductivity: Saxton-Rawls, sand 14, clay 16, OM 2.76:
    // 15.2 mm/h, just under 0.6 in/h (15.24 mm/h): class 4.
    // Surface: clay 16, silt 70, vfs 7: silt + vfs 77 %, beyond the nomograph's 70 %, so
    // AH-703's particle-size K: ln Dg = -3.6566, log10 Dg = -1.5880 -> 0.0437 SI -> K 0.33.
    {"TALOKA", "D", 710, "SIL-SIL-SIC-SICL-SICL", {200, 710, 860, 1520, 1980}, 0.33, 0},
    // Bedrock. HECTOR OSD: A1 0-5 gravelly fine sandy loam (25 %) and A2 5-15 fine sandy loam
    // (30 %), moderate medium granular (3); Bw 15-38 fine sandy loam (14 %); hard sandstone
    // (lithic contact) at 38 cm: group D, roots stop at 38 cm; permeability moderately rapid
    // (2). Surface: clay 10, silt 28, sand 62, vfs 16, OC 1.3 (OM 2.24) -> M = 44 x 90 =
    // 3960, M^1.14 = 12629; 2.1e-4 x 12629 x 9.76 = 25.88; + 3.25 - 2.5 = 26.63 -> K 0.27.
    {"HECTOR", "D", 380, "SL-SL-WB", {150, 380, 530}, 0.27, 29},
    // Dual group. DENNIS OSD: somewhat poorly drained, perched water table with its top at
    // 30-76 cm from December to April, Ksat moderately low: C/D, undrained D. No restrictive
    // layer: roots to the bottom of the profile (198 cm). A 0-28 silt loam, moderate medium
    // and fine granular (3), 10YR 3/2 (OC 2.0); AB, BA 28-43 silty clay loam; Bt 43-127 clay;
    // Bt5, C 127-198 silty clay loam. The A's own conductivity (sand 20, clay 22, OM 3.45):
    // 15.0 mm/h, class 4. Surface: vfs 10 -> M = 68 x 78 = 5304, M^1.14 = 17622;
    // 2.1e-4 x 17622 x 8.55 = 31.65 (OM 3.45, under the nomograph's 4 % limit);
    // + 3.25 + 2.5 = 37.40 -> K 0.37.
    {"DENNIS", "D", 1980, "SIL-SICL-C-SICL", {280, 430, 1270, 1980}, 0.37, 0},
};

TEST(SoilFiles, HandWorkedSeriesMatchTheirOfficialDescriptions) {
  const auto groups = indexGroups();
  for (const HandRow& h : kHandRows) {
    SCOPED_TRACE(h.name);
    const std::string file = installed(std::string("soils/") + h.name + ".sol");
    const auto lines = crlfLines(file);
    ASSERT_EQ(lines.size(), 20U);
    EXPECT_EQ(groups.at(h.name).at(0), h.group);
    EXPECT_EQ(lines[2], std::string(" Soil Hydrologic Group: ") + h.group);
    EXPECT_DOUBLE_EQ(std::stod(lines[3].substr(27)), h.rootDepth);
    EXPECT_EQ(lines[6].substr(28), h.texture);
    EXPECT_EQ(fields(lines[7], file), h.depths);
    const auto rock = fields(lines[15], file);
    const auto k = fields(lines[17], file);
    ASSERT_FALSE(k.empty());
    EXPECT_NEAR(k[0], h.surfaceK, 0.006);
    EXPECT_DOUBLE_EQ(rock.at(0), h.surfaceRock);
  }
}

}  // namespace
}  // namespace zel::test
