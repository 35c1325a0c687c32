#include "swatin/soilindex.h"

#include "app/textfile.h"

namespace zel {

std::optional<std::string> findhygroup(const Session& session, Host& host,
                                       std::string_view seriesName) {
  const std::string path = session.soils() + "/soilindex.txt";
  auto lines = readTextLines(path);
  if (!lines) {
    host.message("The soil index " + path + " cannot be read.", Icon::Critical);
    return std::nullopt;
  }
  std::optional<std::string> group;
  for (const auto& line : *lines) {
    auto comma = line.find(',');
    if (comma == std::string::npos) continue;  // a line without a second field names no group
    if (std::string_view(line).substr(0, comma) != seriesName) continue;
    auto next = line.find(',', comma + 1);
    group = line.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1);
  }
  if (!group) {
    host.message("Hygroup for soil not found.");
    return std::string();
  }
  return group;
}

}  // namespace zel
