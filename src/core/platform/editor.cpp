#include "core/platform/editor.h"

namespace zel {

void openInTextEditor(Launcher& launcher, Host& host, const std::string& path) {
  if (!launcher.startDetached("xdg-open", {path}))
    host.message("No text editor could be started to show " + path, Icon::Critical);
}

}  // namespace zel
