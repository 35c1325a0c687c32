#pragma once

#include "core/base/clock.h"

namespace zel {

// The time in the C library's forms for the current locale (date %x, time
// %X, short time %H:%M). Safe to use from several threads.
class SystemClock : public Clock {
 public:
  Stamp now() override;
};

// The one SystemClock of the program, for callers that are handed no clock.
Clock& systemClock();

}  // namespace zel
