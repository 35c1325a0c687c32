#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/app/session.h"
#include "core/base/clock.h"
#include "core/base/host.h"

namespace zel {

// The lines of Basins.BSN of the working folder; nothing after an error box naming the file
// when it is missing or has fewer than 2 or more than 50 lines.
std::optional<std::vector<std::string>> readBasinLines(const Session& session, Host& host);

// Stamps the title line of Basins.BSN of the working folder and sets line 2 to the watershed
// area of a 40-acre field; every other line stays. False (after an error box
// naming the file) when it is missing, has fewer than 2 or more than 50
// lines, or cannot be written back.
bool writebasin(const Session& session, Host& host, Clock& clock);

}  // namespace zel
