#include "cli/consolehost.h"

#include <chrono>
#include <clocale>
#include <ctime>

#include "core/platform/cancelsource.h"

namespace zel::cli {

void ConsoleHost::catchInterrupts() {
  catchStopSignals();
}

bool ConsoleHost::interrupted() {
  return stopSignals().cancelled();
}

const CancelSource* ConsoleHost::stopSource() const {
  return &stopSignals();
}

const char* ConsoleHost::kindOf(Icon icon) {
  switch (icon) {
    case Icon::Critical:
      return "error";
    case Icon::Exclamation:
      return "warning";
    default:
      return "note";
  }
}

Reply ConsoleHost::message(const std::string& text, Icon icon, Buttons buttons,
                           const std::string&) {
  // One line each: a text of several lines gives several message lines.
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() || start == 0) std::fprintf(out_, "%s: %s\n", kindOf(icon), line.c_str());
    start = end + 1;
  }
  std::fflush(out_);
  return buttons == Buttons::YesNo ? Reply::No : Reply::Ok;
}

bool ConsoleHost::waitUntil(const std::function<bool()>& ready, const std::string& waitingText) {
  const auto start = std::chrono::steady_clock::now();
  bool told = false;
  while (!ready()) {
    if (!told) {
      std::fprintf(stderr, "note: %s\n", waitingText.c_str());
      told = true;
    }
    if (interrupted()) {
      std::fprintf(stderr, "error: the wait was interrupted\n");
      return false;
    }
    if (waitLimit_ > 0 &&
        std::chrono::steady_clock::now() - start >= std::chrono::seconds(waitLimit_)) {
      std::fprintf(stderr, "error: the wait reached the time limit of %d seconds\n", waitLimit_);
      return false;
    }
    // The lock tells no one when it is free; a signal ends this at once.
    stopSignals().waitFor(std::chrono::milliseconds(100));
  }
  return true;
}

void ConsoleHost::whileCancellable(const std::string&,
                                   const std::function<void(const CancelSource*)>& work) {
  work(&stopSignals());
}

}  // namespace zel::cli
