#include "core/app/installation.h"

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

void chooseWorkFolder(Session& session, const std::string& dataHome) {
  if (session.workDir.empty() && isInstalledAppDir(session.appDir))
    session.workDir = userWorkFolder(dataHome);
}

}  // namespace zel
