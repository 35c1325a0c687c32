#include "app/installation.h"

#include <filesystem>
#include <system_error>

namespace zel {

bool isInstalledAppDir(const std::string& appDir) {
  std::error_code ec;
  return !appDir.empty() && std::filesystem::is_regular_file(appDir + "/" + kInstalledMarker, ec);
}

std::string userWorkFolder(const std::string& dataHome) {
  return dataHome + "/zel";
}

}  // namespace zel
