#pragma once

#include <string>
#include <vector>

#include "core/base/plan.h"

namespace zel {

// The command-line text after the program's own name: the arguments joined by
// single blanks, as the system hands a double-clicked file's path.
std::string commandLineText(const std::vector<std::string>& args);

// The plan file named on the command line ("" when none). Surrounding double
// quotes are dropped; an unquoted text is taken as it stands, so an absolute
// path keeps its first and last characters.
std::string planPathFromCommandLine(const std::string& text);

// The "All" button: January's stocking rate, unchanged, into every other month.
void stockset(Plan& plan);

}  // namespace zel
