#include "core/swatin/chmfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/appfolder.h"
#include "support/fakehost.h"
#include "support/smallinstall.h"

namespace zel {
namespace {

std::string row(const std::string& label, const std::vector<std::string>& fields) {
  std::string text = label;
  for (const auto& f : fields) text += f;
  return text;
}

std::vector<std::string> repeat(const std::string& field, int n) {
  return std::vector<std::string>(static_cast<std::size_t>(n), field);
}

std::vector<std::string> expectedChm(const std::string& labileField) {
  const std::string zero = "        0.00";
  std::vector<std::string> layers;
  for (int i = 1; i <= 10; ++i) {
    std::string n = std::to_string(i);
    layers.push_back(std::string(12 - n.size(), ' ') + n);
  }
  std::vector<std::string> labile = repeat(labileField, 3);
  for (const auto& z : repeat(zero, 7)) labile.push_back(z);
  std::vector<std::string> lines = {
      "Created 12/13/2026  9:05:07 AM  ZEL Calculator 1.0 for SWAT 2000",
      "Soil Nutrient Data",
      row(" Soil Layer               :", layers),
      row(" Soil NO3 [mg/kg]         :", repeat(zero, 10)),
      row(" Soil organic N [mg/kg]   :", repeat(zero, 10)),
      row(" Soil labile P [mg/kg]    :", labile),
      row(" Soil organic P [mg/kg]   :", repeat(zero, 10)),
      "",
      "Soil Pesticide Data",
      " Pesticide  Pst on plant    Pst in 1st soil layer Pst enrichment",
      "   #           [kg/ha]           [kg/ha]           [kg/ha]",
  };
  for (int i = 0; i < 10; ++i)
    lines.push_back("   0              0.00              0.00              0.00");
  lines.push_back(" ");
  return lines;
}

struct ChmTest : test::AppFolderTest {
  void SetUp() override { session.plan = test::writablePlan(); }
};

TEST_F(ChmTest, GoldenFilesForStp50And1And0) {
  const std::pair<const char*, const char*> cases[] = {{"50", "       20.00"},
                                                       {"1", "        0.40"},
                                                       {"0", "        0.00"},
                                                       {"37", "       14.80"},
                                                       {"2.5e3", "     1000.00"}};
  for (const auto& [stp, field] : cases) {
    session.plan.STP = stp;
    ASSERT_TRUE(writechm(session, host, clock)) << stp;
    const auto expected = expectedChm(field);
    ASSERT_EQ(expected.size(), 22U);
    for (std::size_t i = 2; i <= 6; ++i) ASSERT_EQ(expected[i].size(), 147U) << i;
    EXPECT_EQ(app.read("bin/000010001.chm"), test::crlfText(expected)) << stp;
  }
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(ChmTest, StpThatIsNotANumberStopsWithoutWriting) {
  for (const char* stp : {"", "fifty", "1e39", "50 ppm"}) {
    test::FakeHost h;
    session.plan.STP = stp;
    EXPECT_FALSE(writechm(session, h, clock)) << stp;
    ASSERT_EQ(h.messages.size(), 1U);
    EXPECT_EQ(h.messages[0].icon, Icon::Critical);
    EXPECT_EQ(h.messages[0].text.rfind("STP", 0), 0U);
    EXPECT_NE(h.messages[0].text.find(std::string("\"") + stp + "\""), std::string::npos);
    EXPECT_FALSE(app.exists("bin/000010001.chm"));
  }
}

}  // namespace
}  // namespace zel
