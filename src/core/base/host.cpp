#include "core/base/host.h"

#include <poll.h>

#include <cerrno>

namespace zel {

void Host::waitForInput(const std::vector<int>& descriptors) {
  std::vector<pollfd> fds;
  for (int fd : descriptors)
    if (fd >= 0) fds.push_back({fd, POLLIN, 0});
  if (fds.empty()) return;
  while (::poll(fds.data(), fds.size(), -1) < 0 && errno == EINTR) {
  }
}

}  // namespace zel
