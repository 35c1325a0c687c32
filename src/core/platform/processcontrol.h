#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace zel {

class CancelSource;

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

// Starting programs and waiting for them, for everything that runs one.
class ProcessControl {
 public:
  virtual ~ProcessControl() = default;
  // Waits for the program to end, for the time limit or for cancel (none:
  // never cancelled), whichever comes first; each is seen the moment it happens.
  virtual ProcessOutcome run(const ProcessRequest& request,
                             const CancelSource* cancel = nullptr) = 0;
};

// The one real implementation. The program runs in its own process group with
// standard input from /dev/null and both output streams captured. A small
// guard process (forked, never exec'd) starts it and stays between us and it:
// the program has the guard's death as its parent-death signal, and the guard
// kills the program's whole group when the program ends, when we give up
// (time limit, cancel, any way out of run()) and when we die, however we die.
// The guard adopts whatever the program leaves behind (it is their child
// subreaper), so descendants that left the group or the session are ended
// too, before the end is reported. Nobody polls on a clock: the guard waits
// on the program's process descriptor beside its lifeline, and we wait on the
// guard's report, the captured streams and the cancel in one poll.
class PosixProcessControl : public ProcessControl {
 public:
  ProcessOutcome run(const ProcessRequest& request, const CancelSource* cancel = nullptr) override;

  // How much of each captured stream is kept (its last part).
  static constexpr std::size_t kCaptureLimit = 64 * 1024;
};

// The one PosixProcessControl of the program, for callers that are handed none.
ProcessControl& systemProcesses();

}  // namespace zel
