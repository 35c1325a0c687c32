#pragma once

#include <string>
#include <vector>

namespace zel {

// Starts program (no shell) with args in workingDir (empty: the current
// folder) and waits for it to end, through PosixProcessControl. False when it
// could not be started.
bool runProgramAndWait(const std::string& program, const std::vector<std::string>& args,
                       const std::string& workingDir);

// The full path of the first of names found on PATH, or "".
std::string findOnPath(const std::vector<std::string>& names);

}  // namespace zel
