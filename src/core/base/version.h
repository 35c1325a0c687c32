#pragma once

#include <string>

namespace zel {

// The version text that plan files and reports copy (with its trailing blank).
inline constexpr const char* kVersionText = "Version 2.0 ";

// Title of message boxes that set none of their own.
inline constexpr const char* kAppTitle = "ZEL Calculator";

// The release number, as the build's project version gives it (the package
// carries the same number).
#ifndef ZEL_VERSION
#error "ZEL_VERSION comes from the build (zelbase's compile definitions)"
#endif
inline constexpr const char* kVersionNumber = ZEL_VERSION;

// What --version prints for each program: "zel-cli (ZEL Calculator) 2.0".
inline std::string versionLine(const std::string& program) {
  return program + " (" + kAppTitle + ") " + kVersionNumber + "\n";
}

}  // namespace zel
