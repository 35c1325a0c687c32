#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/session.h"
#include "core/base/host.h"

namespace zel {

// AppDir/soils/soilindex.txt as read for a run: "NAME,GROUP" a line.
struct SoilIndex {
  std::string path;
  std::vector<std::string> lines;
};

// Reads the soil index; when it cannot be read, an error box naming it, and
// nothing.
std::optional<SoilIndex> readSoilIndex(const Session& session, Host& host);

// The hydrologic soil group of a series in the index (the last line naming
// the series wins). When no line names it: the message "Hygroup for soil not
// found." and "".
std::string hydrologicGroup(const SoilIndex& index, Host& host, std::string_view seriesName);

// The hydrologic soil group of a soil series from AppDir/soils/soilindex.txt
// ("NAME,GROUP" a line; the last line naming the series wins). When no line
// names it: the message "Hygroup for soil not found." and "". When the index
// cannot be read: an error box naming it, and nothing.
std::optional<std::string> findhygroup(const Session& session, Host& host,
                                       std::string_view seriesName);

// Whether the soil index can be read; when not, the same error box as
// findhygroup's, and false.
bool checkSoilIndex(const Session& session, Host& host);

}  // namespace zel
