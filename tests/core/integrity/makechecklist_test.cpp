#include "core/integrity/makechecklist.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/base/filecrc.h"
#include "core/base/textfile.h"
#include "support/appfolder.h"
#include "support/tempdir.h"

namespace zel {
namespace {

struct ChecklistTest : test::AppFolderTest {};

TEST_F(ChecklistTest, AnInstalledFolderKeepsItsListInTheWorkingFolder) {
  app.write("bin/crop.dat", "crop");
  session.workDir = app.file("home/zel");
  // A build tree given a working folder still writes beside the programs.
  ChecklistResult r = makechecklist(session);
  EXPECT_EQ(r.path, app.file("chk.txt"));

  app.write("INSTALLED", "");
  std::filesystem::remove(app.file("chk.txt"));
  r = makechecklist(session);
  ASSERT_TRUE(r.written) << r.error;
  EXPECT_EQ(r.path, app.file("home/zel/chk.txt"));
  EXPECT_FALSE(app.exists("chk.txt"));
  // A path given is taken as it stands.
  r = makechecklist(session, app.file("mine.txt"));
  EXPECT_EQ(r.path, app.file("mine.txt"));
}

TEST_F(ChecklistTest, SoilsThenBinByNamePaddedTo100) {
  // Written out of order: the list sorts by name.
  app.write("soils/c.sol", "c");
  app.write("soils/a.sol", "a");
  app.write("soils/b.sol", "");
  app.write("bin/z.dat", "zz");
  app.write("bin/crop.dat", "crop");
  // Neither hidden files nor folders are listed.
  app.write("bin/.hidden", "h");
  std::filesystem::create_directories(app.file("bin/sub"));

  ChecklistResult r = makechecklist(session);
  ASSERT_TRUE(r.written) << r.error;
  EXPECT_EQ(r.path, app.file("chk.txt"));
  EXPECT_EQ(r.files, 5U);
  EXPECT_FALSE(r.overHundred());

  auto lines = readTextLines(r.path);
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 100U);
  const std::vector<std::string> entries = {"soils/a.sol", "soils/b.sol", "soils/c.sol",
                                            "bin/crop.dat", "bin/z.dat"};
  for (std::size_t i = 0; i < entries.size(); ++i)
    EXPECT_EQ((*lines)[i], app.file(entries[i]) + "," + filecrc(app.file(entries[i])));
  EXPECT_EQ((*lines)[1], app.file("soils/b.sol") + ",0");
  for (std::size_t i = 5; i < 100; ++i) EXPECT_EQ((*lines)[i], ",") << "line " << i + 1;

  // Every line ends in CR LF, the last one too.
  std::string bytes = app.read("chk.txt");
  EXPECT_EQ(bytes.substr(bytes.size() - 3), ",\r\n");
  std::size_t crlf = 0;
  for (std::size_t at = bytes.find("\r\n"); at != std::string::npos;
       at = bytes.find("\r\n", at + 2))
    ++crlf;
  EXPECT_EQ(crlf, 100U);
}

TEST_F(ChecklistTest, MoreThan100FilesAreAllListed) {
  for (int i = 0; i < 60; ++i) app.write("soils/s" + std::to_string(100 + i) + ".sol", "s");
  for (int i = 0; i < 43; ++i) app.write("bin/b" + std::to_string(100 + i) + ".dat", "b");
  ChecklistResult r = makechecklist(session, app.file("out/list.txt"));
  // The folder of the output does not exist: nothing is written.
  EXPECT_FALSE(r.written);
  EXPECT_FALSE(r.error.empty());

  r = makechecklist(session, app.file("list.txt"));
  ASSERT_TRUE(r.written);
  EXPECT_EQ(r.path, app.file("list.txt"));
  EXPECT_EQ(r.files, 103U);
  EXPECT_TRUE(r.overHundred());
  auto lines = readTextLines(r.path);
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 103U);
  EXPECT_EQ(lines->back(), app.file("bin/b142.dat") + "," + filecrc(app.file("bin/b142.dat")));
}

TEST_F(ChecklistTest, EmptyOrMissingFoldersGiveOnlyCommas) {
  std::filesystem::remove(app.file("bin"));
  ChecklistResult r = makechecklist(session);
  ASSERT_TRUE(r.written);
  EXPECT_EQ(r.files, 0U);
  EXPECT_EQ(*readTextLines(r.path), std::vector<std::string>(100, ","));
}

}  // namespace
}  // namespace zel
