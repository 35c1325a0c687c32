#pragma once

#include "core/app/runrecord.h"
#include "core/app/session.h"
#include "core/base/clock.h"
#include "core/base/host.h"

namespace zel {

// Checks every plan value the writers will need and that the soil index can
// be read (readModelInputs), before anything is written; false after an error
// box naming the first problem.
bool checkWriterInputs(const Session& session, Host& host);

// The whole set of model inputs for the session's plan and options, from the
// plan's values read once (readModelInputs), in the run's order: dataset, soil, HRU, chemistry,
// management (with the curve number and soil group in record), basin. With showStatus each step but
// the basin file is announced in the status box first. The basin file is checked right after the
// dataset copies, before the generated files are replaced. False when a step stopped the run (after
// its error box); the model must then not be started.
bool writeModelInputs(const Session& session, Host& host, Clock& clock, RunRecord& record,
                      bool showStatus);

}  // namespace zel
