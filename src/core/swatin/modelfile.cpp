#include "swatin/modelfile.h"

#include <filesystem>
#include <system_error>

#include "app/textfile.h"

namespace zel {

std::string titleLine(Host& host, std::string_view banner) {
  const Stamp stamp = host.now();
  return "Created " + stamp.shortDate + "  " + stamp.longTime + std::string(banner);
}

bool writeModelFile(Host& host, const std::string& path, const std::vector<std::string>& lines) {
  std::string error = path;
  if (writeTextFileAtomic(path, lines, &error, true, /*durable=*/false)) return true;
  host.message(
      "The model input file cannot be written: " + error + ". The run is stopped before the model.",
      Icon::Critical);
  return false;
}

bool copyModelFile(const std::string& from, const std::string& to) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
  if (ec) return false;
  fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
  return true;
}

}  // namespace zel
