#pragma once

#include <string>
#include <vector>

#include "core/base/plan.h"
#include "support/tempdir.h"

namespace zel::test {

// A small installation in an application folder: every weather and
// calibration file of bin (each with its own content, the basin files 10
// lines), the soil files NIXA.sol and BATES.sol and the soil index
// (NIXA B, BATES C).
void writeSmallInstall(const TempAppDir& app);

// The content writeSmallInstall gives bin/<name>.
std::string smallInstallFile(const std::string& name);

// A plan the writers accept: soil "NfC  NIXA", forage "Warm", STP 50,
// MINF 500, slope 5, slope length 200, no month entries.
Plan writablePlan();

// A plan that passes every input check without a word: owner, developer,
// date, area 40, "NfC  NIXA", Warm, STP 100, slope 5, slope length 200,
// MINF 1000, allocation 2.5, yield goal 3, grazed in May, litter in April.
Plan soundPlan();

// The bytes of a text file holding these lines, each ended by CR LF.
std::string crlfText(const std::vector<std::string>& lines);

}  // namespace zel::test
