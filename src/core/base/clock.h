#pragma once

#include <string>

namespace zel {

// The date and time texts of a clock, in the system's forms.
struct Stamp {
  std::string shortDate;  // e.g. 12/13/2026
  std::string longTime;   // with seconds, e.g. 9:05:07 AM
  std::string shortTime;  // without seconds, e.g. 9:05 AM
};

// What the files a run writes are stamped with. Each program tells the time
// in its own forms (the windows in the desktop's, zel-cli in the C
// library's); the tests use a fixed one.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual Stamp now() = 0;
};

}  // namespace zel
