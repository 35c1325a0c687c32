#include "core/platform/launch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "core/platform/editor.h"
#include "support/fakehost.h"
#include "support/fakelauncher.h"
#include "support/tempdir.h"

namespace zel {
namespace {

// The started program runs on its own; it tells what it was given in a file.
bool waitForFile(const test::TempDir& dir, const std::string& name) {
  for (int i = 0; i < 500 && !dir.exists(name); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  return dir.exists(name);
}

TEST(PosixLauncher, StartsTheProgramWithEachArgumentWholeAndNotAsOurChild) {
  test::TempDir dir;
  // Written under another name and renamed, so that a file seen is whole.
  test::writeScript(dir.file("tell"), "printf '%s|' \"$#\" \"$@\" \"$PPID\" > '" +
                                          dir.file("said.tmp") + "'; mv '" + dir.file("said.tmp") +
                                          "' '" + dir.file("said") + "'");
  PosixLauncher launcher;
  ASSERT_TRUE(launcher.startDetached(dir.file("tell"), {"a file; with blanks", "$HOME"}));
  ASSERT_TRUE(waitForFile(dir, "said"));
  const std::string said = dir.read("said");
  EXPECT_EQ(said.rfind("2|a file; with blanks|$HOME|", 0), 0U) << said;
  EXPECT_NE(said, "2|a file; with blanks|$HOME|" + std::to_string(::getpid()) + "|");
}

TEST(PosixLauncher, AProgramThatCannotStartIsAFailure) {
  test::TempDir dir;
  dir.write("not-executable", "#!/bin/sh\nexit 0\n");
  PosixLauncher launcher;
  for (const std::string& program : {std::string(), dir.file("missing"), dir.file("not-executable"),
                                     dir.path(), std::string("no-such-program-on-the-path")}) {
    SCOPED_TRACE(program);
    EXPECT_FALSE(launcher.startDetached(program, {}));
  }
}

TEST(OpenInTextEditor, HandsThePathToTheEditorOrSaysItCannot) {
  test::FakeHost host;
  test::FakeLauncher launcher;
  openInTextEditor(launcher, host, "/some folder/output.txt");
  ASSERT_EQ(launcher.started.size(), 1U);
  EXPECT_EQ(launcher.started[0].program, "xdg-open");
  EXPECT_EQ(launcher.started[0].args, std::vector<std::string>{"/some folder/output.txt"});
  EXPECT_TRUE(host.messages.empty());

  launcher.startSucceeds = false;
  openInTextEditor(launcher, host, "/some folder/output.txt");
  ASSERT_EQ(host.messages.size(), 1U);
  EXPECT_EQ(host.messages[0].text,
            "No text editor could be started to show /some folder/output.txt");
  EXPECT_EQ(host.messages[0].icon, Icon::Critical);
}

}  // namespace
}  // namespace zel
