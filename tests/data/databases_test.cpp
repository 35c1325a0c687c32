#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "data/datafiles.h"

namespace zel::test {
namespace {

std::vector<double> numbers(const std::string& line) {
  std::istringstream in(line);
  std::vector<double> v;
  double x = 0;
  while (in >> x) v.push_back(x);
  return v;
}

// Plant records by code: five lines each, the first "code name type".
std::map<int, std::vector<std::string>> plants() {
  const auto lines = crlfLines(installed("bin/crop.dat"));
  EXPECT_EQ(lines.size() % 5, 0U);
  std::map<int, std::vector<std::string>> recs;
  for (std::size_t i = 0; i + 5 <= lines.size(); i += 5)
    recs[std::stoi(lines[i].substr(0, 4))] = std::vector<std::string>(
        lines.begin() + static_cast<long>(i), lines.begin() + static_cast<long>(i + 5));
  return recs;
}

// Column after which each field of a line ends.
std::vector<std::size_t> fieldEnds(const std::string& line) {
  std::vector<std::size_t> ends;
  for (std::size_t i = 0; i < line.size(); ++i)
    if (line[i] != ' ' && (i + 1 == line.size() || line[i + 1] == ' ')) ends.push_back(i + 1);
  return ends;
}

TEST(CropDatabase, CarriesFescueBermudagrassAndTheMixedPasture) {
  const auto recs = plants();
  for (int code : {38, 40, 98}) ASSERT_TRUE(recs.count(code)) << code;
  EXPECT_EQ(recs.at(38)[0], "  38  FESC   6");
  EXPECT_EQ(recs.at(40)[0], "  40  BERM   6");
  EXPECT_EQ(recs.at(98)[0].substr(0, 4), "  98");
  // Fields stand in the columns of the published layout.
  for (int line = 1; line < 5; ++line)
    EXPECT_EQ(fieldEnds(recs.at(98)[line]), fieldEnds(recs.at(38)[line])) << "line " << line;
}

TEST(CropDatabase, MixedPastureLiesBetweenItsWarmAndCoolSeasonParents) {
  const auto recs = plants();
  ASSERT_TRUE(recs.count(12));
  for (int line = 1; line < 5; ++line) {
    const auto warm = numbers(recs.at(12)[line]);
    const auto cool = numbers(recs.at(38)[line]);
    const auto mixed = numbers(recs.at(98)[line]);
    ASSERT_EQ(mixed.size(), warm.size());
    for (std::size_t i = 0; i < mixed.size(); ++i) {
      EXPECT_GE(mixed[i], std::min(warm[i], cool[i]) - 1e-9) << line << "/" << i;
      EXPECT_LE(mixed[i], std::max(warm[i], cool[i]) + 1e-9) << line << "/" << i;
    }
  }
  // Growing between the cool-season and warm-season base temperatures.
  EXPECT_DOUBLE_EQ(numbers(recs.at(98)[2])[1], 6.0);
}

TEST(FertiliserDatabase, LitterRecordsCarryOnlyTheirOwnNutrient) {
  std::map<int, std::vector<double>> recs;  // code -> minN, minP, orgN, orgP, NH3 share
  for (const auto& l : crlfLines(installed("bin/fert.dat"))) {
    ASSERT_GE(l.size(), 53U) << l;
    std::vector<double> v;
    for (std::size_t at = 13; at < 53; at += 8) v.push_back(std::stod(l.substr(at, 8)));
    recs[std::stoi(l.substr(0, 4))] = v;
  }
  for (int code : {1, 2, 45, 55, 56}) ASSERT_TRUE(recs.count(code)) << code;
  EXPECT_EQ(recs.at(1), (std::vector<double>{1, 0, 0, 0, 0}));
  EXPECT_EQ(recs.at(2), (std::vector<double>{0, 1, 0, 0, 0}));
  const auto& n = recs.at(55);
  EXPECT_DOUBLE_EQ(n[0] + n[2], 1.0);
  EXPECT_EQ(n[1], 0.0);
  EXPECT_EQ(n[3], 0.0);
  EXPECT_GT(n[2], n[0]) << "litter N is mostly organic";
  const auto& p = recs.at(56);
  EXPECT_NEAR(p[1] + p[3], 1.0, 1e-9);
  EXPECT_EQ(p[0], 0.0);
  EXPECT_EQ(p[2], 0.0);
  EXPECT_GT(p[1], 0.0);
}

// Every month's line of a management file names code 79; on a pasture it
// must neither mix the soil nor reach into it, or the litter on the surface
// would be stirred in twelve times a year.
TEST(TillageDatabase, Code79DisturbsNothing) {
  bool found = false;
  for (const auto& l : crlfLines(installed("bin/till.dat"))) {
    const auto v = numbers(l.substr(0, 4));
    if (!v.empty() && v[0] == 79) {
      found = true;
      const auto rest = numbers(l.substr(20));
      ASSERT_EQ(rest.size(), 2U) << l;
      EXPECT_EQ(rest[0], 0.0) << "mixing efficiency";
      EXPECT_EQ(rest[1], 0.0) << "depth";
    }
  }
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace zel::test
