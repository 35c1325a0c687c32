#include "core/run/batchlist.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/tempdir.h"

namespace zel {
namespace {

TEST(BatchListTest, ListsEveryFileSortedByNameButNoFolders) {
  test::TempDir dir;
  for (const char* name : {"b.zel", "a.ZEL", ".hidden", "notes.txt", "c.zel"}) dir.write(name, "x");
  std::filesystem::create_directories(dir.file("sub.zel"));
  std::filesystem::create_symlink(dir.file("notes.txt"), dir.file("link.zel"));
  std::filesystem::create_symlink(dir.file("gone"), dir.file("broken.zel"));
  const FolderListing listing = listBatchFolder(dir.path());
  EXPECT_TRUE(listing.readable);
  const std::vector<std::string> expected = {dir.file(".hidden"),  dir.file("a.ZEL"),
                                             dir.file("b.zel"),    dir.file("c.zel"),
                                             dir.file("link.zel"), dir.file("notes.txt")};
  EXPECT_EQ(listing.names, expected);
  EXPECT_EQ(listing.found, expected.size());
  // A folder named with its trailing "/" gives the same paths.
  EXPECT_EQ(listBatchFolder(dir.path() + "/").names, expected);
}

TEST(BatchListTest, StopsAtTheLimitAndCountsTheRest) {
  test::TempDir dir;
  for (const char* name : {"d", "a", "c", "b"}) dir.write(name, "");
  const FolderListing listing = listBatchFolder(dir.path(), 3);
  EXPECT_EQ(listing.names, (std::vector<std::string>{dir.file("a"), dir.file("b"), dir.file("c")}));
  EXPECT_EQ(listing.found, 4U);
}

TEST(BatchListTest, EmptyAndMissingFolders) {
  test::TempDir dir;
  EXPECT_TRUE(listBatchFolder(dir.path()).names.empty());
  EXPECT_TRUE(listBatchFolder(dir.path()).readable);
  const FolderListing missing = listBatchFolder(dir.file("none"));
  EXPECT_FALSE(missing.readable);
  EXPECT_TRUE(missing.names.empty());
}

TEST(BatchListTest, PlanNamesEndInLowerCaseZel) {
  struct Case {
    const char* name;
    bool plan;
  };
  const Case cases[] = {{"/f/north40.zel", true},
                        {"/f/north40.ZEL", false},
                        {"/f/north40.Zel", false},
                        {"/f/hazel", true},
                        {"/f/plan.zelx", false},
                        {"zel", true},
                        {"el", false},
                        {"", false}};
  for (const auto& c : cases) EXPECT_EQ(isBatchPlanName(c.name), c.plan) << c.name;
}

TEST(BatchListTest, OutputPathDropsTheLastFourCharacters) {
  EXPECT_EQ(batchOutputPath("/plans/north40.zel"), "/plans/north40.out");
  EXPECT_EQ(batchOutputPath("/plans/a.b.zel"), "/plans/a.b.out");
  EXPECT_EQ(batchOutputPath("/plans/hazel"), "/plans/h.out");
}

}  // namespace
}  // namespace zel
