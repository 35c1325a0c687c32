#include "core/app/installation.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/app/session.h"

namespace zel {

bool isInstalledAppDir(const std::string& appDir) {
  std::error_code ec;
  return !appDir.empty() && std::filesystem::is_regular_file(appDir + "/" + kInstalledMarker, ec);
}

std::string userWorkFolder(const std::string& dataHome) {
  return dataHome + "/zel";
}

bool userHomeKnown() {
  for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
    const char* value = std::getenv(name);
    if (value && value[0] == '/') return true;
  }
  return false;
}

bool chooseWorkFolder(Session& session, const std::string& dataHome) {
  if (!session.workDir.empty() || !isInstalledAppDir(session.appDir)) return true;
  if (dataHome.empty() || dataHome.front() != '/') return false;
  session.workDir = userWorkFolder(dataHome);
  return true;
}

}  // namespace zel
