#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zel {

// A program to run and wait for.
struct ProcessRequest {
  std::string program;  // a path (relative ones from workingDir), or a bare name found on PATH
  std::vector<std::string> args;
  std::string workingDir;                              // empty: the current folder
  std::optional<std::chrono::milliseconds> timeLimit;  // none: wait as long as it takes
};

// How a run of a program ended.
struct ProcessOutcome {
  bool started = false;
  std::string startError;  // why it could not be started
  int exitCode = -1;       // when it exited by itself
  int signal = 0;          // the signal that ended it, 0 when none did
  bool timedOut = false;   // ended by us at the time limit
  bool cancelled = false;  // ended by us when the wait was cancelled
  std::string output;      // its standard output (the last part when long)
  std::string errorText;   // its standard error (the last part when long)

  bool succeeded() const {
    return started && !timedOut && !cancelled && signal == 0 && exitCode == 0;
  }
  // One sentence on how it ended: "ended by signal 11 (Segmentation fault)" …
  std::string describe() const;
};

// Polled while a program runs; true ends the program and the wait.
using CancelCheck = std::function<bool()>;

// Starting programs and waiting for them, for everything that runs one.
class ProcessControl {
 public:
  virtual ~ProcessControl() = default;
  virtual ProcessOutcome run(const ProcessRequest& request,
                             const CancelCheck& cancelRequested = {}) = 0;
};

// The one real implementation. The program runs in its own process group with
// standard input from /dev/null and both output streams captured. A small
// guard process (forked, never exec'd) starts it and stays between us and it:
// the program has the guard's death as its parent-death signal, and the guard
// kills the program's whole group when the program ends, when we give up
// (time limit, cancel, any way out of run()) and when we die, however we die.
class PosixProcessControl : public ProcessControl {
 public:
  ProcessOutcome run(const ProcessRequest& request,
                     const CancelCheck& cancelRequested = {}) override;

  // How much of each captured stream is kept (its last part).
  static constexpr std::size_t kCaptureLimit = 64 * 1024;
};

// The one PosixProcessControl of the program, for callers that are handed none.
ProcessControl& systemProcesses();

}  // namespace zel
