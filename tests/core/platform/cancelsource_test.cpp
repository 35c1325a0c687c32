#include "core/platform/cancelsource.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <thread>

namespace zel {
namespace {

bool readable(int fd) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, 0) == 1 && (p.revents & POLLIN) != 0;
}

TEST(CancelSourceTest, ACancelFromAnotherThreadWakesEveryWaiter) {
  CancelSource cancel;
  EXPECT_FALSE(cancel.cancelled());
  EXPECT_FALSE(readable(cancel.fd()));
  EXPECT_FALSE(cancel.waitFor(std::chrono::milliseconds(0)));
  // Two waiters blocked in poll without a time limit: both wake.
  auto waiter = [&] {
    pollfd p{cancel.fd(), POLLIN, 0};
    return ::poll(&p, 1, -1) == 1;
  };
  bool woke1 = false, woke2 = false;
  std::thread w1([&] { woke1 = waiter(); });
  std::thread w2([&] { woke2 = waiter(); });
  cancel.cancel();
  w1.join();
  w2.join();
  EXPECT_TRUE(woke1);
  EXPECT_TRUE(woke2);
  EXPECT_TRUE(cancel.cancelled());
  // It stays cancelled and readable; a second cancel changes nothing.
  cancel.cancel();
  EXPECT_TRUE(readable(cancel.fd()));
  EXPECT_TRUE(cancel.waitFor(std::chrono::hours(1)));
}

}  // namespace
}  // namespace zel
