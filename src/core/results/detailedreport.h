#pragma once

#include <string>

#include "core/app/runrecord.h"
#include "core/app/session.h"
#include "core/base/clock.h"
#include "core/base/host.h"
#include "core/results/reportfigures.h"

namespace zel {

// The detailed report: the summary's plan and means with the phosphorus split
// into its three forms, the verdict always written in, and monthly.txt in the
// application folder (in a working folder of its own, when the session names
// one) with a row for each processed model line. A report in the working
// folder is to be opened in the text editor at once (record.reportToShow).
// True when the report was written; *figures gets Total P, the allocation and
// the percentage.
bool detailedreport(const Session& session, Host& host, Clock& clock, RunRecord& record,
                    const std::string& reportPath, ReportFigures* figures = nullptr);

}  // namespace zel
