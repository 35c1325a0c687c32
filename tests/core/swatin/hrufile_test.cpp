#include "core/swatin/hrufile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/appfolder.h"
#include "support/fakehost.h"
#include "support/smallinstall.h"

namespace zel {
namespace {

struct HruTest : test::AppFolderTest {
  void SetUp() override { session.plan = test::writablePlan(); }
};

TEST_F(HruTest, GoldenFileFor200FeetAnd5Percent) {
  ASSERT_TRUE(writehru(session, host, clock));
  std::vector<std::string> expected = {
      "Created 12/13/2026  9:05:07 AM   ZEL Calculator 2.0 for SWAT 2000", "      1.00000",
      "     60.97561", "      0.05000", "      0.10000"};
  for (int k = 5; k <= 32; ++k) {
    const bool integer = k == 16 || k == 17 || k == 18 || k == 19 || k == 27;
    expected.push_back(integer ? "      0      " : "      0.00000");
  }
  expected.push_back(" ");
  ASSERT_EQ(expected.size(), 34U);
  EXPECT_EQ(app.read("bin/000010001.hru"), test::crlfText(expected));
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(HruTest, SlopeLengthAndSlopeLines) {
  // SL, slope -> lines 3 and 4
  const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
      {"3.28", "0", "      1.00000", "      0.00000"},
      {"200", "5", "     60.97561", "      0.05000"},
      {" 328 ", "12.5", "    100.00000", "      0.12500"},
      {"1e3", "100", "    304.87805", "      1.00000"},
      {"0", "0.001", "      0.00000", "      0.00001"},
  };
  for (const auto& [sl, slope, line3, line4] : cases) {
    session.plan.SL = sl;
    session.plan.slope = slope;
    ASSERT_TRUE(writehru(session, host, clock)) << sl;
    const std::string text = app.read("bin/000010001.hru");
    const std::string title =
        "Created 12/13/2026  9:05:07 AM   ZEL Calculator 2.0 for SWAT 2000\r\n";
    const std::string head = title + "      1.00000\r\n" + line3 + "\r\n" + line4 + "\r\n";
    EXPECT_EQ(text.substr(0, head.size()), head) << sl << " " << slope;
  }
}

TEST_F(HruTest, ValueThatIsNotANumberStopsWithoutWriting) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"abc", "5", "SL"},     {"", "5", "SL"},     {"200", "", "slope"},
      {"200", "5%", "slope"}, {"1e40", "5", "SL"}, {"200", "1e50", "slope"},
  };
  for (const auto& [sl, slope, field] : cases) {
    test::FakeHost h;
    session.plan.SL = sl;
    session.plan.slope = slope;
    EXPECT_FALSE(writehru(session, h, clock)) << sl << " " << slope;
    ASSERT_EQ(h.messages.size(), 1U);
    EXPECT_EQ(h.messages[0].icon, Icon::Critical);
    EXPECT_EQ(h.messages[0].text.rfind(field, 0), 0U) << h.messages[0].text;
    EXPECT_FALSE(app.exists("bin/000010001.hru"));
  }
}

TEST_F(HruTest, UnwritableFileStops) {
  app.write("bin/000010001.hru/blocker", "");  // a folder where the file should go
  EXPECT_FALSE(writehru(session, host, clock));
  ASSERT_EQ(host.messages.size(), 1U);
  EXPECT_EQ(host.messages[0].icon, Icon::Critical);
  EXPECT_NE(host.messages[0].text.find("000010001.hru"), std::string::npos);
}

}  // namespace
}  // namespace zel
