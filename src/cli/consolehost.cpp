#include "consolehost.h"

#include <chrono>
#include <clocale>
#include <ctime>
#include <thread>

#include "app/textfile.h"
#include "platform/process.h"

namespace zel::cli {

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
  std::fprintf(out_, "%s: %s\n", kindOf(icon), text.c_str());
  std::fflush(out_);
  return buttons == Buttons::YesNo ? Reply::No : Reply::Ok;
}

bool ConsoleHost::runAndWait(const std::string& program, const std::string& workingDir) {
  return runProgramAndWait(program, {}, workingDir);
}

Stamp ConsoleHost::now() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  ::localtime_r(&t, &tm);
  char date[64], longTime[64], shortTime[64];
  std::strftime(date, sizeof date, "%x", &tm);
  std::strftime(longTime, sizeof longTime, "%X", &tm);
  std::strftime(shortTime, sizeof shortTime, "%H:%M", &tm);
  return {date, longTime, shortTime};
}

bool ConsoleHost::waitUntil(const std::function<bool()>& ready, const std::string& waitingText) {
  bool told = false;
  while (!ready()) {
    if (!told) {
      std::fprintf(stderr, "note: %s\n", waitingText.c_str());
      told = true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return true;
}

}  // namespace zel::cli
