#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/filecrc.h"
#include "core/base/textfile.h"
#include "support/refcrc.h"
#include "support/runprogram.h"
#include "support/shippedcopy.h"
#include "support/tempdir.h"

namespace zel::cli {
namespace {

int runCli(const std::string& args, std::string* out = nullptr, std::string* err = nullptr) {
  return test::runProgram(std::string(ZEL_CLI) + " " + args, out, err);
}

const std::string kTampered =
    " ZEL Calculator files have been tampered with or othewise corrupted. Please reinstall.";

TEST(CliCrc, TextsAgreeWithAnIndependentCrc) {
  test::TempDir dir;
  std::vector<std::string> contents = {"", "123456789", std::string(1, '\0')};
  std::string big;
  for (int i = 0; i < 100000; ++i) big += static_cast<char>((i * 7919) >> 3);
  contents.push_back(big);
  std::string args, want;
  for (std::size_t i = 0; i < contents.size(); ++i) {
    const std::string name = "f" + std::to_string(i);
    dir.write(name, contents[i]);
    args += " " + dir.file(name);
    want += crctext(test::refCrc(contents[i])) + "  " + dir.file(name) + "\n";
  }
  std::string out;
  EXPECT_EQ(runCli("crc" + args, &out), 0);
  EXPECT_EQ(out, want);
  EXPECT_NE(want.find("CBF43926  "), std::string::npos);
}

TEST(CliCrc, UnreadableFileIsAnErrorTheOthersStillPrint) {
  test::TempDir dir;
  dir.write("ok", "123456789");
  std::string out, err;
  EXPECT_EQ(runCli("crc " + dir.file("missing") + " " + dir.file("ok"), &out, &err), 1);
  EXPECT_EQ(out, "CBF43926  " + dir.file("ok") + "\n");
  EXPECT_EQ(err, "error: cannot read " + dir.file("missing") + "\n");
  EXPECT_EQ(runCli("crc"), 64);
}

TEST(CliVerify, FreshBuildPasses) {
  std::string out, err;
  EXPECT_EQ(runCli("verify", &out, &err), 0) << err;
  EXPECT_EQ(out, "failures: 0\n");
  EXPECT_EQ(err, "");
  EXPECT_EQ(runCli("verify extra"), 64);
}

// On a copy of the shipped files: any listed file with one byte changed is
// one failure, and a line added to CHK is at least one.
TEST(CliVerify, OneChangedByteOfAnyListedFileIsOneFailure) {
  test::TempAppDir app;
  auto listed = test::copyShippedFiles(ZEL_TEST_APPDIR, app);
  const std::string verify = "verify --appdir " + app.path();
  std::string out, err;
  ASSERT_EQ(runCli(verify, &out, &err), 0) << err;
  EXPECT_EQ(out, "failures: 0\n");

  for (const std::string& rel : listed) {
    const std::string original = app.read(rel);
    std::string changed = original.empty() ? std::string("x") : original;
    changed[changed.size() / 2] = static_cast<char>(changed[changed.size() / 2] ^ 0x20);
    app.write(rel, changed);
    EXPECT_EQ(runCli(verify, &out, &err), 3) << rel;
    EXPECT_EQ(out, "failures: 1\n") << rel;
    EXPECT_EQ(err, "note: 1" + kTampered + "\n") << rel;
    app.write(rel, original);
  }

  app.write("CHK", app.read("CHK") + ",\r\n");
  EXPECT_EQ(runCli(verify, &out), 3);
  EXPECT_EQ(out, "failures: 1\n");
}

TEST(CliVerify, MissingListIsOneFailure) {
  test::TempAppDir app;
  std::string out, err;
  EXPECT_EQ(runCli("verify --appdir " + app.path(), &out, &err), 3);
  EXPECT_EQ(out, "failures: 1\n");
  EXPECT_EQ(err, "note: 1" + kTampered + "\n");
}

TEST(CliChecklist, WritesTheListAndPrintsItsPath) {
  test::TempAppDir app;
  app.write("soils/a.sol", "a");
  app.write("bin/b.dat", "b");
  std::string out;
  ASSERT_EQ(runCli("checklist --appdir " + app.path(), &out), 0);
  EXPECT_EQ(out, app.file("chk.txt") + "\n");
  auto lines = readTextLines(app.file("chk.txt"));
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 100U);
  EXPECT_EQ((*lines)[0], app.file("soils/a.sol") + "," + filecrc(app.file("soils/a.sol")));
  EXPECT_EQ((*lines)[1], app.file("bin/b.dat") + "," + filecrc(app.file("bin/b.dat")));
  EXPECT_EQ((*lines)[2], ",");
}

TEST(CliChecklist, OutOptionManyFilesAndWriteFailure) {
  test::TempAppDir app;
  for (int i = 0; i < 101; ++i) app.write("bin/f" + std::to_string(i), "x");
  std::string out, err;
  ASSERT_EQ(
      runCli("checklist --appdir " + app.path() + " --out " + app.file("plans/l.txt"), &out, &err),
      0);
  EXPECT_EQ(out, app.file("plans/l.txt") + "\n");
  EXPECT_EQ(err, "note: 101 files listed, more than the list's 100 lines\n");
  EXPECT_EQ(readTextLines(app.file("plans/l.txt"))->size(), 101U);

  EXPECT_EQ(runCli("checklist --appdir " + app.path() + " --out " + app.file("no/such/l.txt"), &out,
                   &err),
            1);
  EXPECT_EQ(out, "");
  EXPECT_EQ(err.rfind("error: ", 0), 0U) << err;
  EXPECT_EQ(runCli("checklist extra"), 64);
}

}  // namespace
}  // namespace zel::cli
