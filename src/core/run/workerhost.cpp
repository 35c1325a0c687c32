#include "core/run/workerhost.h"

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>

namespace zel {

bool WorkerHost::waitUntil(const std::function<bool()>& ready, const std::string&) {
  while (!ready()) {
    if (stopping_) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

void WorkerHost::replay(Host& host) const {
  for (const Message& m : messages) host.message(m.text, m.icon, m.buttons, m.title);
}

WorkRoot::WorkRoot(const std::string& named) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!named.empty()) {
    fs::create_directories(named, ec);
    if (fs::is_directory(named, ec)) path_ = named;
    return;
  }
  std::string pattern = (fs::temp_directory_path(ec) / "zel-work-XXXXXX").string();
  if (!ec && ::mkdtemp(pattern.data())) {
    path_ = pattern;
    own_ = true;
  }
}

WorkRoot::~WorkRoot() {
  std::error_code ec;
  if (own_) {
    std::filesystem::remove_all(path_, ec);
    return;
  }
  for (const auto& folder : made_) std::filesystem::remove_all(folder, ec);
}

std::string WorkRoot::folder(int job) {
  made_.push_back(path_ + "/job-" + std::to_string(job));
  return made_.back();
}

}  // namespace zel
