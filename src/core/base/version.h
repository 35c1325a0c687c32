#pragma once

namespace zel {

// The version text that plan files and reports copy (with its trailing blank).
inline constexpr const char* kVersionText = "Version 2.0 ";

// Title of message boxes that set none of their own.
inline constexpr const char* kAppTitle = "ZEL Calculator";

}  // namespace zel
