#pragma once

#include <cstdio>
#include <string>

#include "app/host.h"

namespace zel::cli {

// The planner's side of zel-cli: message boxes become lines "error: TEXT",
// "warning: TEXT" or "note: TEXT" (by the box's icon), questions are answered
// No, and no editor or other program is started.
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
  bool startDetached(const std::string&, const std::vector<std::string>&) override { return true; }
  bool runAndWait(const std::string& program, const std::string& workingDir) override;
  Stamp now() override;
  bool waitUntil(const std::function<bool()>& ready, const std::string& waitingText) override;

  // The kind word of a message line for a box with this icon.
  static const char* kindOf(Icon icon);

 private:
  std::FILE* out_;
  std::string status_ = "Ready";
};

}  // namespace zel::cli
