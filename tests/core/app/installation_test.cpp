#include "app/installation.h"

#include <gtest/gtest.h>

#include <filesystem>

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

}  // namespace
