#pragma once

#include <optional>

#include "core/app/session.h"
#include "core/base/host.h"
#include "core/swatin/hrufile.h"
#include "core/swatin/mgtfile.h"
#include "core/swatin/soilindex.h"

namespace zel {

// What the model input writers take from the plan and the installation, read
// once for a run: every number checked and converted, and the soil index.
// The writers use these values, never the plan's texts again.
struct ModelInputs {
  HruInputs hru;      // SL and slope
  float labileP = 0;  // from STP
  MgtInputs mgt;      // Forage, MINF and the month table
  SoilIndex soilIndex;
};

// Reads them in the order the planner hears of a problem: SL, slope, STP,
// Forage, MINF, the months, then the soil index. Nothing after the error box
// of the first problem; nothing is written.
std::optional<ModelInputs> readModelInputs(const Session& session, Host& host);

}  // namespace zel
