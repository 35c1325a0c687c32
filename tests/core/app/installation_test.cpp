#include "core/app/installation.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/app/session.h"
#include "support/tempdir.h"

namespace {

TEST(Installation, OnlyAFolderHoldingTheMarkerFileIsInstalled) {
  zel::test::TempDir tmp;
  tmp.write("installed/INSTALLED", "");
  tmp.write("build/zel-cli", "");
  std::filesystem::create_directories(tmp.file("odd/INSTALLED"));
  EXPECT_TRUE(zel::isInstalledAppDir(tmp.file("installed")));
  EXPECT_FALSE(zel::isInstalledAppDir(tmp.file("build")));
  EXPECT_FALSE(zel::isInstalledAppDir(tmp.file("odd")));  // a folder of that name is no marker
  EXPECT_FALSE(zel::isInstalledAppDir(tmp.file("missing")));
  EXPECT_FALSE(zel::isInstalledAppDir(""));
}

TEST(Installation, TheWorkingFolderLiesInTheDataHome) {
  EXPECT_EQ(zel::userWorkFolder("/home/ann/.local/share"), "/home/ann/.local/share/zel");
}

TEST(Installation, OnlyAnInstalledProgramGivenNoFolderWorksInTheUsersOwn) {
  zel::test::TempDir tmp;
  tmp.write("installed/INSTALLED", "");
  tmp.write("build/zel-cli", "");
  struct Case {
    const char* appDir;
    const char* given;  // a working folder named before start-up ends (zel-cli --workdir)
    std::string chosen;
  };
  const Case cases[] = {
      {"installed", "", "/home/ann/.local/share/zel"},
      {"installed", "/tmp/mine", "/tmp/mine"},
      {"build", "", ""},  // bin, as before
      {"build", "/tmp/mine", "/tmp/mine"},
  };
  for (const auto& c : cases) {
    zel::Session session;
    session.appDir = tmp.file(c.appDir);
    session.workDir = c.given;
    zel::chooseWorkFolder(session, "/home/ann/.local/share");
    EXPECT_EQ(session.workDir, c.chosen) << c.appDir << " " << c.given;
  }
}

}  // namespace
