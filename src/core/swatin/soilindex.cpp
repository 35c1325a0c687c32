#include "core/swatin/soilindex.h"

#include "core/base/textfile.h"

namespace zel {

namespace {

std::string indexPath(const Session& session) {
  return session.soils() + "/soilindex.txt";
}

void tellUnreadable(Host& host, const std::string& path) {
  host.message("The soil index " + path + " cannot be read.", Icon::Critical);
}

}  // namespace

std::optional<std::string> findhygroup(const Session& session, Host& host,
                                       std::string_view seriesName) {
  const std::string path = indexPath(session);
  auto lines = readTextLines(path);
  if (!lines) {
    tellUnreadable(host, path);
    return std::nullopt;
  }
  std::optional<std::string> group;
  for (const auto& line : *lines) {
    auto comma = line.find(',');
    if (comma == std::string::npos) continue;  // a line without a second field names no group
    if (std::string_view(line).substr(0, comma) != seriesName) continue;
    auto next = line.find(',', comma + 1);
    group =
        line.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1);
  }
  if (!group) {
    host.message("Hygroup for soil not found.");
    return std::string();
  }
  return group;
}

bool checkSoilIndex(const Session& session, Host& host) {
  const std::string path = indexPath(session);
  if (readTextLines(path)) return true;
  tellUnreadable(host, path);
  return false;
}

}  // namespace zel
