#include "core/swatin/soilindex.h"

#include <gtest/gtest.h>

#include "support/fakehost.h"
#include "support/tempdir.h"

namespace zel {
namespace {

TEST(SoilIndex, LastMatchingLineWinsAndNamesAreExact) {
  test::TempAppDir app;
  app.write("soils/soilindex.txt",
            "NIXA,B\r\nMOKO,D,extra\r\n\r\nNIXA,C\r\nBATES,b\nTAFT\r\nCAPTINA,\r\nE A,A");
  Session s;
  s.appDir = app.path();
  const std::pair<const char*, const char*> found[] = {
      {"NIXA", "C"}, {"MOKO", "D"}, {"BATES", "b"}, {"CAPTINA", ""}, {"E A", "A"}};
  for (const auto& [name, group] : found) {
    test::FakeHost host;
    EXPECT_EQ(findhygroup(s, host, name), std::optional<std::string>(group)) << name;
    EXPECT_TRUE(host.messages.empty()) << name;
  }
  for (const char* name : {"nixa", "TAFT", "NIXA ", "", "e a Soil"}) {
    test::FakeHost host;
    EXPECT_EQ(findhygroup(s, host, name), std::optional<std::string>("")) << name;
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"Hygroup for soil not found."});
  }
}

TEST(SoilIndex, AnUnreadableIndexIsToldAndGivesNothing) {
  test::TempAppDir app;
  Session s;
  s.appDir = app.path();
  test::FakeHost host;
  EXPECT_FALSE(findhygroup(s, host, "NIXA"));
  ASSERT_EQ(host.messages.size(), 1U);
  EXPECT_EQ(host.messages[0].icon, Icon::Critical);
}

}  // namespace
}  // namespace zel
