#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/app/session.h"
#include "core/base/host.h"

namespace zel {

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
