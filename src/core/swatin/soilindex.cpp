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

std::optional<SoilIndex> readSoilIndex(const Session& session, Host& host) {
  SoilIndex index{indexPath(session), {}};
  auto lines = readTextLines(index.path);
  if (!lines) {
    tellUnreadable(host, index.path);
    return std::nullopt;
  }
  index.lines = std::move(*lines);
  return index;
}

std::string hydrologicGroup(const SoilIndex& index, Host& host, std::string_view seriesName) {
  std::optional<std::string> group;
  for (const auto& line : index.lines) {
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
  return *group;
}

std::optional<std::string> findhygroup(const Session& session, Host& host,
                                       std::string_view seriesName) {
  auto index = readSoilIndex(session, host);
  if (!index) return std::nullopt;
  return hydrologicGroup(*index, host, seriesName);
}

bool checkSoilIndex(const Session& session, Host& host) {
  return readSoilIndex(session, host).has_value();
}

}  // namespace zel
