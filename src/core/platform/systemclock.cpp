#include "core/platform/systemclock.h"

#include <ctime>

namespace zel {

Stamp SystemClock::now() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  ::localtime_r(&t, &tm);
  char date[64], longTime[64], shortTime[64];
  std::strftime(date, sizeof date, "%x", &tm);
  std::strftime(longTime, sizeof longTime, "%X", &tm);
  std::strftime(shortTime, sizeof shortTime, "%H:%M", &tm);
  return {date, longTime, shortTime};
}

Clock& systemClock() {
  static SystemClock clock;
  return clock;
}

}  // namespace zel
