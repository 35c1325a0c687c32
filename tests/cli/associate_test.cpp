#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/runcli.h"
#include "support/tempdir.h"

namespace {

using zel::test::runCli;

// zel-cli associate with the user's folders and the system's data folders
// inside tmp.
int associateIn(const zel::test::TempDir& tmp, const std::string& appDir, std::string* out,
                const std::string& extra = "") {
  const std::string env = "HOME='" + tmp.file("home") + "' XDG_DATA_HOME='" + tmp.file("data") +
                          "' XDG_CONFIG_HOME='" + tmp.file("config") + "' XDG_DATA_DIRS='" +
                          tmp.file("share") + "' PATH=/nonexistent ";
  return zel::test::runProgram(
      "env " + env + ZEL_CLI + " associate --appdir '" + appDir + "'" + extra, out);
}

TEST(AssociateCommand, ABuildTreeRegistersItsOwnZelForTheUser) {
  zel::test::TempDir tmp;
  tmp.write("share/applications/zel-calculator.desktop", "[Desktop Entry]\n");
  std::string out;
  ASSERT_EQ(associateIn(tmp, ZEL_TEST_APPDIR, &out), 0);
  EXPECT_EQ(out, tmp.file("data/applications/zel-calculator.desktop") + "\n");
  EXPECT_NE(tmp.read("data/applications/zel-calculator.desktop")
                .find(std::string("Exec=\"") + ZEL_TEST_APPDIR + "/zel\" %f"),
            std::string::npos);
  EXPECT_NE(tmp.read("config/mimeapps.list").find("application/x-zel-plan=zel-calculator.desktop"),
            std::string::npos);
}

TEST(AssociateCommand, AnInstalledFolderRegistersTheInstalledEntry) {
  zel::test::TempDir tmp;
  tmp.write("share/applications/zel-calculator.desktop", "[Desktop Entry]\n");
  tmp.write("lib/zel-calculator/INSTALLED", "");
  std::string out;
  ASSERT_EQ(associateIn(tmp, tmp.file("lib/zel-calculator"), &out), 0);
  EXPECT_EQ(out, tmp.file("share/applications/zel-calculator.desktop") + "\n");
  EXPECT_FALSE(tmp.exists("data/applications/zel-calculator.desktop"));
  EXPECT_NE(tmp.read("config/mimeapps.list").find("application/x-zel-plan=zel-calculator.desktop"),
            std::string::npos);
}

TEST(AssociateCommand, TakesNoArguments) {
  zel::test::TempDir tmp;
  std::string out;
  EXPECT_EQ(associateIn(tmp, ZEL_TEST_APPDIR, &out, " extra.zel"), 64);
  EXPECT_FALSE(tmp.exists("config/mimeapps.list"));
}

}  // namespace
