#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/host.h"
#include "app/session.h"

namespace zel {

// The copies (source in bin, fixed name in the working folder) that the options' weather
// dataset and calibration set ask for, in the order they are made. A text
// that names no dataset or calibration adds no copy.
std::vector<std::pair<std::string, std::string>> datasetCopies(const ToolOptions& options);

// Every installed file in bin that some dataset or calibration copies from.
std::vector<std::string> datasetSources();

// Copies the chosen dataset over Basins.cod, PCP.PCP and TMP.TMP and the
// chosen calibration over Basins.BSN, in the working folder. The first failed copy ends the step
// with "Scenario File Error"; the run goes on with what is in the working folder, so this is true.
bool selectdataset(const Session& session, Host& host);

}  // namespace zel
