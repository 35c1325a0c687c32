#include <gtest/gtest.h>

#include <algorithm>

#include "core/base/choices.h"
#include "core/base/numeric.h"
#include "data/datafiles.h"

namespace zel::test {
namespace {

const char* const kPlans[] = {"north-pasture.zel", "hay-meadow.zel", "over-allocation.zel"};

struct Month {
  std::string hay, GR, LN, LP, CN, CP;
};

Month month(const std::vector<std::string>& lines, int m) {
  const auto at = static_cast<std::size_t>(15 + 6 * m);
  return {lines[at], lines[at + 1], lines[at + 2], lines[at + 3], lines[at + 4], lines[at + 5]};
}

double amount(const std::string& text) {
  return text.empty() ? 0.0 : toNumber(text);
}

// What the interactive checks ask of a plan, error by error (warnings too,
// so that an example runs without a question).
TEST(ExamplePlans, PassEveryInputCheckWithoutAWarning) {
  for (const char* name : kPlans) {
    SCOPED_TRACE(name);
    const auto lines = crlfLines(installed(std::string("plans/") + name));
    ASSERT_EQ(lines.size(), 94U);
    EXPECT_EQ(lines[93], "Version 2.0 ");
    EXPECT_EQ(lines[10], "");
    EXPECT_EQ(lines[11], "");
    EXPECT_FALSE(lines[0].empty()) << "owner";
    EXPECT_FALSE(lines[1].empty()) << "developer";
    EXPECT_FALSE(lines[3].empty()) << "date";
    for (std::size_t i : {4, 5, 6, 9, 12, 13, 87})
      ASSERT_TRUE(isNumeric(lines[i])) << "line " << i + 1 << " \"" << lines[i] << "\"";
    EXPECT_GT(toNumber(lines[4]), 0) << "area";
    EXPECT_GE(toNumber(lines[9]), 5) << "STP";
    EXPECT_LE(toNumber(lines[9]), 1500) << "STP";
    EXPECT_GE(toNumber(lines[5]), 0) << "slope";
    EXPECT_LE(toNumber(lines[5]), 150) << "slope";
    EXPECT_GT(toNumber(lines[6]), 0) << "slope length";
    EXPECT_GE(toNumber(lines[12]), 300) << "minimum forage";
    EXPECT_GE(toNumber(lines[87]), 0) << "yield goal";
    EXPECT_LE(toNumber(lines[87]), 9) << "yield goal";
    EXPECT_NE(std::find(kSoilItems.begin(), kSoilItems.end(), lines[7]), kSoilItems.end())
        << "soil \"" << lines[7] << "\"";
    const std::string& forage = lines[8];
    ASSERT_TRUE(forage == "Warm" || forage == "Cool" || forage == "Mixed") << forage;
    EXPECT_NE(std::find(kDatumItems.begin(), kDatumItems.end(), lines[92]), kDatumItems.end());

    double nitrogen = 0;
    double commercialP = 0;
    for (int m = 0; m < 12; ++m) {
      SCOPED_TRACE("month " + std::to_string(m + 1));
      const Month r = month(lines, m);
      EXPECT_TRUE(r.hay == "0" || r.hay == "1") << r.hay;
      for (const std::string* t : {&r.GR, &r.LN, &r.LP, &r.CN, &r.CP}) {
        if (t->empty()) continue;
        ASSERT_TRUE(isNumeric(*t)) << *t;
        EXPECT_GE(toNumber(*t), 0) << *t;
      }
      if (!r.LN.empty()) {
        EXPECT_FALSE(r.LP.empty()) << "litter without phosphorus";
      }
      nitrogen += amount(r.LN) + amount(r.CN);
      commercialP += amount(r.CP);
    }
    const double perTon = forage == "Warm" ? 50 : forage == "Cool" ? 60 : 55;
    EXPECT_LE(nitrogen, toNumber(lines[87]) * perTon) << "nitrogen beyond the yield goal's need";
    EXPECT_TRUE(commercialP == 0 || toNumber(lines[9]) <= 120) << "commercial P on high STP";
  }
}

TEST(ExamplePlans, TellTheirThreeStories) {
  auto read = [](const char* name) { return crlfLines(installed(std::string("plans/") + name)); };
  const auto north = read("north-pasture.zel");
  const auto hay = read("hay-meadow.zel");
  const auto over = read("over-allocation.zel");
  ASSERT_EQ(north.size(), 94U);
  ASSERT_EQ(hay.size(), 94U);
  ASSERT_EQ(over.size(), 94U);

  auto totals = [](const std::vector<std::string>& l) {
    struct {
      double litterP = 0, commercial = 0, grazed = 0, hay = 0, springLitter = 0;
    } t;
    for (int m = 0; m < 12; ++m) {
      const Month r = month(l, m);
      t.litterP += amount(r.LP);
      t.commercial += amount(r.CN) + amount(r.CP);
      t.grazed += amount(r.GR) > 0;
      t.hay += r.hay == "1";
      if (m >= 2 && m <= 4) t.springLitter += amount(r.LP);
    }
    return t;
  };
  const auto n = totals(north);
  EXPECT_EQ(north[8], "Warm");
  EXPECT_GT(n.springLitter, 0) << "spring litter";
  EXPECT_GT(n.grazed, 0);
  EXPECT_EQ(north[13], "1.5") << "the allocation of the README's run";

  const auto h = totals(hay);
  EXPECT_EQ(hay[8], "Cool");
  EXPECT_GT(h.hay, 0);
  EXPECT_GT(h.commercial, 0);
  EXPECT_EQ(h.litterP, 0);

  const auto o = totals(over);
  EXPECT_GT(toNumber(over[9]), 2 * std::max(toNumber(north[9]), toNumber(hay[9]))) << "STP";
  EXPECT_GT(o.litterP, 2 * n.litterP) << "heavy litter";
}

}  // namespace
}  // namespace zel::test
