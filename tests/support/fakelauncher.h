#pragma once

#include <string>
#include <vector>

#include "core/platform/launch.h"

namespace zel::test {

// A launcher that records the programs it is asked to start and starts none;
// it answers as startSucceeds says.
class FakeLauncher : public Launcher {
 public:
  struct Started {
    std::string program;
    std::vector<std::string> args;
  };
  std::vector<Started> started;
  bool startSucceeds = true;

  bool startDetached(const std::string& program, const std::vector<std::string>& args) override {
    started.push_back({program, args});
    return startSucceeds;
  }
};

}  // namespace zel::test
