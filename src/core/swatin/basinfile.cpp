#include "core/swatin/basinfile.h"

#include <string>

#include "core/base/fixedfield.h"
#include "core/base/textfile.h"
#include "core/swatin/modelfile.h"

namespace zel {
namespace {

constexpr std::size_t kMaxLines = 50;
// The model always sees a 40-acre field, whatever the plan's area.
constexpr double kAreaKm2 = 40 / 247.1;

void stop(Host& host, const std::string& path, const std::string& problem) {
  host.message("The basin file " + path + " " + problem + ". The run is stopped before the model.",
               Icon::Critical);
}

}  // namespace

std::optional<std::vector<std::string>> readBasinLines(const Session& session, Host& host) {
  const std::string path = session.inWork("Basins.BSN");
  auto lines = readTextLines(path);
  if (!lines) {
    stop(host, path, "is missing or cannot be read");
    return std::nullopt;
  }
  if (lines->size() < 2) {
    stop(host, path, "has " + std::to_string(lines->size()) + " lines; it needs at least 2");
    return std::nullopt;
  }
  if (lines->size() > kMaxLines) {
    stop(host, path, "has " + std::to_string(lines->size()) + " lines; it may have at most 50");
    return std::nullopt;
  }
  return lines;
}

bool writebasin(const Session& session, Host& host, Clock& clock) {
  auto lines = readBasinLines(session, host);
  if (!lines) return false;
  (*lines)[0] = titleLine(clock, "  ZEL Calculator 2.0 for SWAT 2000");
  (*lines)[1] = std::string(7, ' ') + FixedField(kAreaKm2, "00000.000") +
                "    | Modified : Area of the watershed [km2])";
  return writeModelFile(host, session.inWork("Basins.BSN"), *lines);
}

}  // namespace zel
