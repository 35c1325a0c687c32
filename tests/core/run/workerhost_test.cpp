#include "core/run/workerhost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "core/platform/cancelsource.h"
#include "core/run/binlock.h"
#include "support/tempdir.h"

namespace zel {
namespace {

// A worker's wait for a folder another program holds ends with the stop of
// its work, or at its time limit, never only when the other lets go.
TEST(WorkerHostTest, TheWaitForAHeldFolderEndsWithTheStopOrTheTimeLimit) {
  test::TempDir dir;
  BinLock other;
  ASSERT_TRUE(other.tryAcquire(dir.path()));

  CancelSource stop;
  WorkerHost stopped(&stop);
  bool got = true;
  std::thread waiter([&] {
    BinLock mine;
    got = mine.acquire(dir.path(), stopped);
  });
  stop.cancel();
  waiter.join();
  EXPECT_FALSE(got);

  CancelSource never;
  WorkerHost limited(&never, /*waitLimitSeconds=*/1);
  BinLock mine;
  EXPECT_FALSE(mine.acquire(dir.path(), limited));
  EXPECT_FALSE(never.cancelled());

  // Once the other lets go, the wait ends with the folder.
  other.release();
  EXPECT_TRUE(mine.acquire(dir.path(), limited));
}

// Each job folder is made afresh under the root and removed by its own
// run alone: two at once on one root never share or remove the other's.
TEST(WorkerHostTest, EveryJobFolderIsItsOwnAndGoesWithItsRun) {
  namespace fs = std::filesystem;
  test::TempDir root;
  root.write("keep.txt", "the planner's own file");
  std::string firstPath;
  {
    WorkRoot first(root.path());
    ASSERT_TRUE(first.usable());
    firstPath = first.path();
    {
      WorkRoot second(root.path());
      ASSERT_TRUE(second.usable());
      EXPECT_NE(second.path(), first.path());
      EXPECT_EQ(fs::path(second.path()).parent_path(), fs::path(root.path()));
      EXPECT_EQ(fs::path(second.path()).filename().string().rfind("job-", 0), 0U);
      EXPECT_EQ(first.folder(1).rfind(first.path() + "/", 0), 0U);
      fs::create_directories(first.folder(1));
      fs::create_directories(second.folder(1));
    }
    // The second is gone; the first and its worker's folder are untouched.
    EXPECT_TRUE(fs::is_directory(first.folder(1)));
  }
  EXPECT_FALSE(fs::exists(firstPath));
  EXPECT_TRUE(root.exists("keep.txt"));
}

}  // namespace
}  // namespace zel
