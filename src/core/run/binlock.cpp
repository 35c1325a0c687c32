#include "core/run/binlock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/base/host.h"

namespace zel {

BinLock::~BinLock() {
  release();
}

bool BinLock::tryAcquire(const std::string& binDir) {
  if (fd_ >= 0) return true;
  int fd = ::open(binDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

bool BinLock::acquire(const std::string& binDir, Host& host) {
  if (tryAcquire(binDir)) return true;
  int probe = ::open(binDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (probe < 0) return false;
  ::close(probe);
  return host.waitUntil([&] { return tryAcquire(binDir); }, "Waiting for another run to finish");
}

void BinLock::release() {
  if (fd_ >= 0) {
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
  }
}

}  // namespace zel
