#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/base/clock.h"
#include "core/base/host.h"

namespace zel {

// The first line of a model file the program writes: "Created " + short date
// + two blanks + long time + banner (the banner brings its own leading blanks).
std::string titleLine(Clock& clock, std::string_view banner);

// Writes a model input file whole (CR LF, Windows-1252). When it cannot be
// written an error box names the file, and the run must not go on with the
// old file in its place: false.
bool writeModelFile(Host& host, const std::string& path, const std::vector<std::string>& lines);

// Copies an installed file over one of the model's fixed names, replacing it.
// The old file is removed first, so a failed copy leaves no file of that
// name. The copy is left writable by its owner even when the installed file
// is read-only, so that the next run can replace it again. False when it fails.
bool copyModelFile(const std::string& from, const std::string& to);

}  // namespace zel
