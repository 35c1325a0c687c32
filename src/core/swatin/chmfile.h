#pragma once

#include <optional>

#include "app/host.h"
#include "app/plan.h"
#include "app/session.h"

namespace zel {

// Labile phosphorus of soil layers 1 to 3, mg/kg: STP (ppm) / 2.5, single
// precision. Nothing after an error box when STP is not a number.
std::optional<float> readLabileP(const Plan& plan, Host& host);

// Writes the working folder's 000010001.chm, 22 lines. False (after an error box) when STP
// cannot be used or the file cannot be written.
bool writechm(const Session& session, Host& host);

}  // namespace zel
