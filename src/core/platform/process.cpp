#include "core/platform/process.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "core/platform/processcontrol.h"

namespace zel {

bool runProgramAndWait(const std::string& program, const std::vector<std::string>& args,
                       const std::string& workingDir) {
  PosixProcessControl processes;
  return processes.run({program, args, workingDir, std::nullopt}).started;
}

std::string findOnPath(const std::vector<std::string>& names) {
  const char* path = std::getenv("PATH");
  if (!path) return {};
  std::string dirs(path);
  for (const auto& name : names) {
    std::size_t start = 0;
    while (start <= dirs.size()) {
      std::size_t end = dirs.find(':', start);
      if (end == std::string::npos) end = dirs.size();
      std::string dir = end > start ? dirs.substr(start, end - start) : std::string(".");
      std::string full = dir + "/" + name;
      if (::access(full.c_str(), X_OK) == 0 && !std::filesystem::is_directory(full)) return full;
      start = end + 1;
    }
  }
  return {};
}

}  // namespace zel
