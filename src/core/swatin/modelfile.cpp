#include "core/swatin/modelfile.h"

#include <filesystem>
#include <system_error>

#include "core/base/textfile.h"

namespace zel {

std::string titleLine(Clock& clock, std::string_view banner) {
  const Stamp stamp = clock.now();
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
  // The old file goes first: when the copy fails the model meets a missing
  // file and stops, rather than run on the previous plan's soil or weather.
  std::error_code ec;
  std::filesystem::remove(to, ec);
  auto bytes = readFileBytes(from);
  if (!bytes) return false;
  // Left writable by its owner even when the installed file is read-only, so
  // that the next run can replace it again.
  return writeFileAtomic(to, *bytes, nullptr, /*durable=*/false);
}

}  // namespace zel
