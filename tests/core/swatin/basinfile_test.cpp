#include "core/swatin/basinfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/appfolder.h"
#include "support/fakehost.h"
#include "support/smallinstall.h"

namespace zel {
namespace {

const std::string kTitle = "Created 12/13/2026  9:05:07 AM  ZEL Calculator 2.0 for SWAT 2000";
const std::string kArea = "           0.162    | Modified : Area of the watershed [km2])";

struct BasinTest : test::AppFolderTest {
  void SetUp() override { session.plan = test::writablePlan(); }
  std::vector<std::string> basinWith(int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i)
      lines.push_back("    " + std::to_string(i * 7) + ".500    | parameter " + std::to_string(i));
    return lines;
  }
};

TEST_F(BasinTest, AreaLineIsTheFortyAcreFieldWhateverThePlanSays) {
  for (const char* area : {"10", "500", "", "big"}) {
    app.write("bin/Basins.BSN", test::crlfText(basinWith(10)));
    session.plan.Area = area;
    ASSERT_TRUE(writebasin(session, host, clock)) << area;
    auto expected = basinWith(10);
    expected[0] = kTitle;
    expected[1] = kArea;
    EXPECT_EQ(app.read("bin/Basins.BSN"), test::crlfText(expected)) << area;
  }
  EXPECT_EQ(kArea.find("0.162") + 5, 16U);  // the number ends in column 16
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(BasinTest, LineCountIsKept) {
  for (int count : {2, 45, 50}) {
    app.write("bin/Basins.BSN", test::crlfText(basinWith(count)));
    ASSERT_TRUE(writebasin(session, host, clock)) << count;
    auto expected = basinWith(count);
    expected[0] = kTitle;
    expected[1] = kArea;
    EXPECT_EQ(app.read("bin/Basins.BSN"), test::crlfText(expected)) << count;
  }
}

TEST_F(BasinTest, SecondEditGivesTheSameFileApartFromTheClock) {
  app.write("bin/Basins.BSN", test::crlfText(basinWith(12)));
  ASSERT_TRUE(writebasin(session, host, clock));
  const std::string first = app.read("bin/Basins.BSN");
  clock.stamp = {"1/2/2027", "11:59:59 PM", "11:59 PM"};
  ASSERT_TRUE(writebasin(session, host, clock));
  const std::string second = app.read("bin/Basins.BSN");
  EXPECT_EQ(second.substr(0, second.find("\r\n")),
            "Created 1/2/2027  11:59:59 PM  ZEL Calculator 2.0 for SWAT 2000");
  EXPECT_EQ(second.substr(second.find("\r\n")), first.substr(first.find("\r\n")));
}

TEST_F(BasinTest, MissingShortOrLongFileStopsAndIsLeftAlone) {
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"missing", ""},
      {"empty", ""},
      {"one line", "only a title\r\n"},
      {"51 lines", test::crlfText(basinWith(51))},
  };
  for (const auto& [name, content] : cases) {
    std::remove(app.file("bin/Basins.BSN").c_str());
    if (std::string(name) != "missing") app.write("bin/Basins.BSN", content);
    test::FakeHost h;
    EXPECT_FALSE(writebasin(session, h, clock)) << name;
    ASSERT_EQ(h.messages.size(), 1U) << name;
    EXPECT_EQ(h.messages[0].icon, Icon::Critical);
    EXPECT_NE(h.messages[0].text.find("Basins.BSN"), std::string::npos) << h.messages[0].text;
    if (std::string(name) != "missing") {
      EXPECT_EQ(app.read("bin/Basins.BSN"), content) << name;
    }
  }
}

}  // namespace
}  // namespace zel
