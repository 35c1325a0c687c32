#include "core/run/workerhost.h"

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>

#include "core/platform/cancelsource.h"

namespace zel {

bool WorkerHost::waitUntil(const std::function<bool()>& ready, const std::string&) {
  // The lock tells no one when it is free: look again at growing intervals,
  // woken at once by a stop.
  const auto start = std::chrono::steady_clock::now();
  std::chrono::milliseconds interval(2);
  while (!ready()) {
    if (stopping_ && stopping_->cancelled()) return false;
    if (waitLimit_ > 0 &&
        std::chrono::steady_clock::now() - start >= std::chrono::seconds(waitLimit_))
      return false;
    if (stopping_)
      stopping_->waitFor(interval);
    else
      std::this_thread::sleep_for(interval);
    interval = std::min(interval * 2, std::chrono::milliseconds(100));
  }
  return true;
}

void WorkerHost::replay(Host& host) const {
  for (const Message& m : messages) host.message(m.text, m.icon, m.buttons, m.title);
}

WorkRoot::WorkRoot(const std::string& named) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path root = named;
  if (named.empty()) {
    root = fs::temp_directory_path(ec);
    if (ec) return;
  } else {
    fs::create_directories(root, ec);
    if (!fs::is_directory(root, ec)) return;
  }
  std::string pattern = (root / (named.empty() ? "zel-work-XXXXXX" : "job-XXXXXX")).string();
  if (::mkdtemp(pattern.data())) path_ = pattern;
}

WorkRoot::~WorkRoot() {
  std::error_code ec;
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

std::string WorkRoot::folder(int job) const {
  return path_ + "/worker-" + std::to_string(job);
}

}  // namespace zel
