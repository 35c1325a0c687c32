#include "core/app/installation.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/app/session.h"
#include "support/envoverride.h"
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
    EXPECT_TRUE(zel::chooseWorkFolder(session, "/home/ann/.local/share"));
    EXPECT_EQ(session.workDir, c.chosen) << c.appDir << " " << c.given;
  }
}

// Without a data home of the user's own, an installed program chooses no
// folder at the root of the file system; one given a folder, or a build tree,
// needs none.
TEST(Installation, NoDataHomeNoWorkingFolder) {
  zel::test::TempDir tmp;
  tmp.write("installed/INSTALLED", "");
  tmp.write("build/zel-cli", "");
  struct Case {
    const char* appDir;
    const char* given;
    const char* dataHome;
    bool chosen;
    std::string workDir;
  };
  const Case cases[] = {
      {"installed", "", "", false, ""},
      {"installed", "", ".local/share", false, ""},
      {"installed", "/tmp/mine", "", true, "/tmp/mine"},
      {"build", "", "", true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.appDir) + " " + c.given + " " + c.dataHome);
    zel::Session session;
    session.appDir = tmp.file(c.appDir);
    session.workDir = c.given;
    EXPECT_EQ(zel::chooseWorkFolder(session, c.dataHome), c.chosen);
    EXPECT_EQ(session.workDir, c.workDir);
  }
}

TEST(Installation, TheUsersHomeIsKnownOnlyAsAnAbsolutePath) {
  struct Case {
    const char* home;
    const char* dataHome;
    bool known;
  };
  const Case cases[] = {
      {"/home/ann", nullptr, true}, {nullptr, "/data", true}, {nullptr, nullptr, false},
      {"", nullptr, false},         {"home", "data", false},  {"", "/data", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.home ? c.home : "(unset)") + " " +
                 (c.dataHome ? c.dataHome : "(unset)"));
    zel::test::EnvOverride env;
    env.set("HOME", c.home);
    env.set("XDG_DATA_HOME", c.dataHome);
    EXPECT_EQ(zel::userHomeKnown(), c.known);
  }
}

}  // namespace
