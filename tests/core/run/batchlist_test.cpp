#include "core/run/batchlist.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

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

// Only a name ending in ".zel" is a plan: "hazel" and "h.zel" would both
// report into h.out, "zel" and ".zel" into .out.
TEST(BatchListTest, PlanNamesEndInLowerCaseDotZel) {
  struct Case {
    const char* name;
    bool plan;
  };
  const Case cases[] = {{"/f/north40.zel", true},
                        {"/f/north40.ZEL", false},
                        {"/f/north40.Zel", false},
                        {"/f/hazel", false},
                        {"/f/h.zel", true},
                        {"/f/azel", false},
                        {"/f/.zel", true},
                        {"/f/plan.zelx", false},
                        {"zel", false},
                        {"el", false},
                        {"", false}};
  for (const auto& c : cases) EXPECT_EQ(isBatchPlanName(c.name), c.plan) << c.name;
}

TEST(BatchListTest, OutputPathDropsTheLastFourCharacters) {
  EXPECT_EQ(batchOutputPath("/plans/north40.zel"), "/plans/north40.out");
  EXPECT_EQ(batchOutputPath("/plans/a.b.zel"), "/plans/a.b.out");
  EXPECT_EQ(batchOutputPath("/plans/.zel"), "/plans/.out");
}

// Whatever a folder holds, no two of its plans write one report.
TEST(BatchListTest, NoTwoPlansOfAFolderShareAReport) {
  test::TempDir dir;
  for (const char* name : {"hazel", "h.zel", "azel", "zel", ".zel", "a.zel", "a.zel.zel", "h.out",
                           "h.out.zel", "H.zel", "h.ZEL", "x.zel~"})
    dir.write(name, "x");
  std::set<std::string> reports;
  std::vector<std::string> plans;
  for (const auto& name : listBatchFolder(dir.path()).names) {
    if (!isBatchPlanName(name)) continue;
    plans.push_back(std::filesystem::path(name).filename().string());
    EXPECT_TRUE(reports.insert(batchOutputPath(name)).second) << name;
  }
  EXPECT_EQ(plans, (std::vector<std::string>{".zel", "H.zel", "a.zel", "a.zel.zel", "h.out.zel",
                                             "h.zel"}));
}

}  // namespace
}  // namespace zel
