#pragma once

#include "core/base/clock.h"

namespace zel::test {

// A clock that always tells the same time, so that stamped files compare.
class FakeClock : public Clock {
 public:
  Stamp stamp{"12/13/2026", "9:05:07 AM", "9:05 AM"};
  Stamp now() override { return stamp; }
};

}  // namespace zel::test
