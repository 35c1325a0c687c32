#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "data/datafiles.h"

namespace zel::test {
namespace {

const char* const kSets[] = {"Zuzar.BSN", "ZEL.BSN", "SWAT.BSN", "Illinois.BSN"};
// The settings in which the calibration sets may differ.
const std::set<std::string> kCalibrated = {"PPERCO", "PHOSKD", "PSP", "ERORGP", "ADJ_PKR",
                                           "SPCON",  "SPEXP",  "PRF", "USLE_P"};

// NAME -> value of the "<value>    | NAME : text" lines from line 3 on;
// heading lines (no "|") are allowed. A name seen twice is a failure.
std::map<std::string, double> parameters(const std::vector<std::string>& lines) {
  std::map<std::string, double> v;
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (l.find('|') == std::string::npos) continue;
    EXPECT_EQ(l.substr(16, 6), "    | ") << l;
    EXPECT_NE(l[15], ' ') << "value not right-aligned in 16 characters: " << l;
    const auto colon = l.find(" : ", 22);
    if (colon == std::string::npos) {
      ADD_FAILURE() << "no name: " << l;
      continue;
    }
    const std::string name = l.substr(22, colon - 22);
    EXPECT_FALSE(v.count(name)) << name << " twice";
    v[name] = std::stod(l.substr(0, 16));
  }
  return v;
}

TEST(BasinFiles, HoldAreaLineAndEveryParameterTheModelNeeds) {
  for (const char* set : kSets) {
    SCOPED_TRACE(set);
    const auto lines = crlfLines(installed(std::string("bin/") + set));
    ASSERT_GE(lines.size(), 2U);
    ASSERT_LE(lines.size(), 50U);
    EXPECT_EQ(lines[1], "           0.162    | Modified : Area of the watershed [km2])");
    const auto v = parameters(lines);
    for (const char* name :
         {"SFTMP",  "SMTMP",   "SMFMX",  "SMFMN", "TIMP",  "ESCO",   "EPCO",  "EVLAI",   "FFCB",
          "SURLAG", "ADJ_PKR", "PRF",    "SPCON", "SPEXP", "RCN",    "CMN",   "N_UPDIS", "P_UPDIS",
          "NPERCO", "PPERCO",  "PHOSKD", "PSP",   "RSDCO", "ERORGP", "USLE_P"})
      EXPECT_TRUE(v.count(name)) << name;
  }
}

TEST(BasinFiles, SwatDefaultHoldsThePublishedDefaults) {
  const auto v = parameters(crlfLines(installed("bin/SWAT.BSN")));
  const std::map<std::string, double> published = {
      {"SFTMP", 1.0},    {"SMTMP", 0.5},    {"SMFMX", 4.5},    {"SMFMN", 4.5},  {"TIMP", 1.0},
      {"ESCO", 0.95},    {"EPCO", 1.0},     {"EVLAI", 3.0},    {"FFCB", 0.0},   {"SURLAG", 4.0},
      {"ADJ_PKR", 0.0},  {"PRF", 1.0},      {"SPCON", 0.0001}, {"SPEXP", 1.0},  {"RCN", 1.0},
      {"CMN", 0.0003},   {"N_UPDIS", 20.0}, {"P_UPDIS", 20.0}, {"NPERCO", 0.2}, {"PPERCO", 10.0},
      {"PHOSKD", 175.0}, {"PSP", 0.4},      {"RSDCO", 0.05},   {"ERORGP", 0.0}, {"USLE_P", 1.0}};
  for (const auto& [name, value] : published) EXPECT_DOUBLE_EQ(v.at(name), value) << name;
}

TEST(BasinFiles, CalibrationsDifferInPhosphorusAndSedimentWithinPublishedRanges) {
  const auto swat = parameters(crlfLines(installed("bin/SWAT.BSN")));
  for (const char* set : {"Zuzar.BSN", "ZEL.BSN", "Illinois.BSN"}) {
    SCOPED_TRACE(set);
    const auto v = parameters(crlfLines(installed(std::string("bin/") + set)));
    for (const char* name : {"PPERCO", "PHOSKD", "PSP", "ERORGP"})
      EXPECT_NE(v.at(name), swat.at(name)) << name;
    EXPECT_TRUE(v.at("ADJ_PKR") != swat.at("ADJ_PKR") || v.at("SPCON") != swat.at("SPCON") ||
                v.at("SPEXP") != swat.at("SPEXP") || v.at("USLE_P") != swat.at("USLE_P"))
        << "no sediment setting differs";
    EXPECT_GE(v.at("PPERCO"), 10.0);
    EXPECT_LE(v.at("PPERCO"), 17.5);
    EXPECT_GE(v.at("PHOSKD"), 100.0);
    EXPECT_LE(v.at("PHOSKD"), 200.0);
    EXPECT_GE(v.at("PSP"), 0.01);
    EXPECT_LE(v.at("PSP"), 0.7);
    EXPECT_GT(v.at("ERORGP"), 0.0);
    EXPECT_LE(v.at("ERORGP"), 5.0);
    EXPECT_GT(v.at("USLE_P"), 0.0);
    EXPECT_LE(v.at("USLE_P"), 1.0);
    // Everything but the phosphorus and sediment settings is shared.
    for (const auto& [name, value] : swat) {
      if (kCalibrated.count(name)) continue;
      EXPECT_EQ(v.at(name), value) << name;
    }
  }
}

}  // namespace
}  // namespace zel::test
