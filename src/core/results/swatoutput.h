#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/app/runrecord.h"
#include "core/app/session.h"
#include "core/base/host.h"
#include "core/results/swatresults.h"

namespace zel {

inline constexpr const char* kIncompleteRunMessage =
    "SWAT run not compete, contact Veldran for assistance if the problem persists.";

// One processed line of basins.sbs, as the file gives it (no unit conversion).
struct SbsLine {
  std::string_view text;        // the whole line, without its line end
  std::string_view monthField;  // characters 29–32
  double month = 0;
  // Precip, Runoff, Sediment (mm, mm, t/ha), Solp, Sedp, Orgp (kg/ha), Biomass (t/ha).
  double precip = 0, runoff = 0, sediment = 0, solp = 0, sedp = 0, orgp = 0, biomass = 0;
};

// Sees every processed line, in file order, whatever its month field holds.
using LineHook = std::function<void(const SbsLine&)>;

// Reads the model's output from the working folder: the hay harvest from output.std (only
// for the dataset "Radidavo 75-90"), the soil's hydrologic group, and the
// monthly sums of basins.sbs. beforeCounting runs once basins.sbs is known to
// be there and before its lines are counted; when it returns false the
// reading stops quietly (the callback has told the planner). An incomplete
// run — basins.sbs missing, under 50 lines, a line whose fields are short or
// not numbers, output without the model's whole structure or with a negative
// figure (sbsFault), an output.std of "Radidavo 75-90" cut before its
// statistics line (outputStdFault) — shows the incomplete-run message, with
// the cause when it is not one of the first two, and yields nothing. The hook
// sees lines only once all of them have been found sound.
// known: the group the run's management writer found, when it found one for
// this soil (else the soil index is read).
std::optional<SwatResults> readswatoutput(const Session& session, Host& host,
                                          const LineHook* hook = nullptr,
                                          const std::function<bool()>& beforeCounting = {},
                                          const RunRecord::SoilGroup* known = nullptr);

// The hay harvest of output.std: characters 153–158 of line 465 × 0.446.
// Nothing when the file is missing, short, or the field is not a number.
std::optional<double> readHayHarvest(const std::string& outputStdPath);

}  // namespace zel
