#pragma once

#include <string>

#include "core/base/host.h"
#include "core/platform/launch.h"

namespace zel {

// Opens the file in the desktop's text editor without waiting for it; the
// path goes to the editor as one argument, never through a shell. When no
// editor can be started, an error box says so.
void openInTextEditor(Launcher& launcher, Host& host, const std::string& path);

}  // namespace zel
