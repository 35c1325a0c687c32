#pragma once

#include <ostream>
#include <string>

namespace swat {

// One model run in folder: reads the inputs, simulates, writes "output.std"
// and "basins.sbs". On a missing or malformed input it tells err which file
// and line, writes neither file (removing any left by an earlier run) and
// returns 1; 0 on success.
int runModel(const std::string& folder, std::ostream& err);

}  // namespace swat
