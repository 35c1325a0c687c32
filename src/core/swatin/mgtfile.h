#pragma once

#include <array>
#include <optional>

#include "core/app/runrecord.h"
#include "core/app/session.h"
#include "core/base/clock.h"
#include "core/base/host.h"
#include "core/base/plan.h"
#include "core/swatin/soilindex.h"

namespace zel {

// One month's operations in the model's units (kg/ha).
struct MonthOperations {
  bool litter = false;  // LN or LP not empty
  double litterN = 0;
  double litterP = 0;
  bool commercial = false;  // CN or CP not empty
  double commercialN = 0;
  double commercialP = 0;
  bool hay = false;
  bool grazed = false;  // GR not empty and not 0
  float eaten = 0;      // per day, single precision
  float trampled = 0;
  float manure = 0;
  int days = 0;
};

// Everything the management file takes from the plan, read and checked.
struct MgtInputs {
  double heatUnits = 0;
  int plantCode = 0;
  double minForage = 0;  // kg/ha
  std::array<MonthOperations, 12> months{};
};

// Reads Forage, MINF and the month table; nothing after an error box naming
// the field when a forage kind is unknown or an amount is not a number.
std::optional<MgtInputs> readMgtInputs(const Plan& plan, Host& host);

// Looks up the soil's hydrologic group, chooses CN2 (both kept in record) and
// writes 000010001.mgt in the working folder. False (after an error box) when the plan cannot
// be used, the soil index cannot be read or the file cannot be written.
bool writemgt(const Session& session, Host& host, Clock& clock, RunRecord& record);

// The same from inputs and a soil index already read (a run reads them once).
bool writemgt(const Session& session, const MgtInputs& inputs, const SoilIndex& soilIndex,
              Host& host, Clock& clock, RunRecord& record);

}  // namespace zel
