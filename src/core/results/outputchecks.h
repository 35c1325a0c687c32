#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/results/swatoutput.h"

namespace zel {

// Whether the model's output is whole: a model that was cut short, or whose
// figures went wrong, must not pass for a finished run. Each returns why the
// output cannot be trusted, or nothing when it can.

// basins.sbs: the processed lines (the first of them is line firstLine of
// the file) are whole years, each the twelve months in order and then the
// year's line (its month field the year, one more than the year before);
// the last line is the averages line, its month field the number of years.
// No figure the reports read may be negative.
std::string sbsFault(const std::vector<SbsLine>& processed, const std::optional<SbsLine>& last,
                     std::size_t firstLine);

// output.std: when the file is there it reaches line statisticsLine and that
// line reaches character fieldEnd (a missing file is no harvest, not a cut).
std::string outputStdFault(const std::string& path, std::size_t statisticsLine,
                           std::size_t fieldEnd);

}  // namespace zel
