#pragma once

#include <optional>

#include "core/app/session.h"
#include "core/base/clock.h"
#include "core/base/host.h"
#include "core/base/plan.h"

namespace zel {

// The plan's topography in the model's units, single precision.
struct HruInputs {
  float slopeLength = 0;  // m: SL (ft) / 3.28
  float steepness = 0;    // m/m: slope (%) / 100
};

// Reads SL and slope; nothing after an error box naming the field when one
// is not a number.
std::optional<HruInputs> readHruInputs(const Plan& plan, Host& host);

// Writes the working folder's 000010001.hru: the title, 32 values, a closing blank line.
// False (after an error box) when the plan's values cannot be used or the
// file cannot be written.
bool writehru(const Session& session, Host& host, Clock& clock);

// The same from inputs already read (a run reads them once).
bool writehru(const Session& session, const HruInputs& inputs, Host& host, Clock& clock);

}  // namespace zel
