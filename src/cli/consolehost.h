#pragma once

#include <cstdio>
#include <string>

#include "core/base/host.h"

namespace zel::cli {

// The planner's side of zel-cli: message boxes become lines "error: TEXT",
// "warning: TEXT" or "note: TEXT" (by the box's icon), questions are answered
// No. zel-cli has no Launcher: it starts no editor or other program, and its
// runs are stamped by the system clock (systemClock()). Ctrl-C (or a TERM or HUP
// signal) cancels the wait for the model or for another run; a wait limit
// (--timeout) ends the wait for another run as well.
class ConsoleHost : public Host {
 public:
  explicit ConsoleHost(std::FILE* messages = stderr) : out_(messages) {}

  // Where message lines go (zel-cli check prints the checks' messages on stdout).
  void setMessageStream(std::FILE* f) { out_ = f; }

  Reply message(const std::string& text, Icon icon, Buttons buttons,
                const std::string& title) override;
  void setStatus(const std::string& text) override { status_ = text; }
  std::string status() const override { return status_; }
  std::optional<std::string> chooseFile(FileDialogMode, const std::string&, const std::string&,
                                        const std::string&, const std::string&) override {
    return std::nullopt;
  }
  bool waitUntil(const std::function<bool()>& ready, const std::string& waitingText) override;
  void whileCancellable(const std::string& waitingText,
                        const std::function<void(const CancelSource*)>& work) override;
  const CancelSource* stopSource() const override;

  // Seconds the wait for another run may last; 0: no limit.
  void setWaitLimit(int seconds) { waitLimit_ = seconds; }

  // From now on, SIGINT, SIGTERM and SIGHUP cancel the waits and end the
  // running models instead of ending zel-cli at once.
  static void catchInterrupts();
  // Whether one of them has come.
  static bool interrupted();

  // The kind word of a message line for a box with this icon.
  static const char* kindOf(Icon icon);

 private:
  std::FILE* out_;
  std::string status_ = "Ready";
  int waitLimit_ = 0;
};

}  // namespace zel::cli
