#pragma once

#include <string>

#include "core/app/session.h"
#include "core/base/host.h"

namespace zel {

// Follows the number of failures in the box that reports them.
inline constexpr const char* kTamperedText =
    " ZEL Calculator files have been tampered with or othewise corrupted. Please reinstall.";

// Checks CHK against the expected list checksum and every file it lists
// against its checksum text. Returns the number of failures; a changed,
// missing or unreadable file counts once, a wrong or missing CHK once, a
// line without a comma once. Tells the planner through the status box and,
// on failures, one message box.
int checkintegrity(const Session& session, Host& host, const std::string& expected);

// The same against the checksum the session was handed (Session::expectedListChecksum).
int checkintegrity(const Session& session, Host& host);

}  // namespace zel
