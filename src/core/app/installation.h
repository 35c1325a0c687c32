#pragma once

#include <string>

namespace zel {

struct Session;

// An application folder that an installation made (cmake --install, the
// package) holds this file. Such a folder is read-only for its users: a run
// works in each user's own working folder instead of bin.
inline constexpr const char* kInstalledMarker = "INSTALLED";

bool isInstalledAppDir(const std::string& appDir);

// The per-user working folder of an installed program, under the given data
// home ($XDG_DATA_HOME, else ~/.local/share): dataHome + "/zel".
std::string userWorkFolder(const std::string& dataHome);

// At start-up, once the session knows its application folder: an installed
// program that was given no working folder works in the user's own
// (userWorkFolder); a build tree keeps working in bin. The folder is prepared
// by the first run that needs it.
void chooseWorkFolder(Session& session, const std::string& dataHome);

}  // namespace zel
