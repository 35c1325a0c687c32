#pragma once

#include <functional>
#include <vector>

#include "core/platform/processcontrol.h"

namespace zel::test {

// A process control that records every request; by default the program
// really runs (PosixProcessControl), or onRun answers instead.
class FakeProcesses : public ProcessControl {
 public:
  std::vector<ProcessRequest> requests;
  std::function<ProcessOutcome(const ProcessRequest&)> onRun;

  ProcessOutcome run(const ProcessRequest& request, const CancelSource* cancel) override {
    requests.push_back(request);
    if (onRun) return onRun(request);
    return real_.run(request, cancel);
  }

  // The programs started, in order.
  std::vector<std::string> programs() const {
    std::vector<std::string> out;
    for (const auto& r : requests) out.push_back(r.program);
    return out;
  }

  // An outcome of a program that ran and ended with status 0.
  static ProcessOutcome succeeded() {
    ProcessOutcome o;
    o.started = true;
    o.exitCode = 0;
    return o;
  }

 private:
  PosixProcessControl real_;
};

}  // namespace zel::test
