#pragma once

#include <optional>

#include "core/app/session.h"
#include "core/base/clock.h"
#include "core/base/host.h"
#include "core/base/plan.h"

namespace zel {

// Labile phosphorus of soil layers 1 to 3, mg/kg: STP (ppm) / 2.5, single
// precision. Nothing after an error box when STP is not a number.
std::optional<float> readLabileP(const Plan& plan, Host& host);

// Writes the working folder's 000010001.chm, 22 lines. False (after an error box) when STP
// cannot be used or the file cannot be written.
bool writechm(const Session& session, Host& host, Clock& clock);

// The same from the labile P already read (a run reads it once).
bool writechm(const Session& session, float labileP, Host& host, Clock& clock);

}  // namespace zel
