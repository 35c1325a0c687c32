#pragma once

#include <string>

#include "core/app/runrecord.h"
#include "core/app/session.h"
#include "core/base/clock.h"
#include "core/base/host.h"
#include "core/results/reportfigures.h"

namespace zel {

// The summary report of a run: the plan, the model's monthly means and
// annual totals. A report in bin also carries the verdict, shows it in a box
// and offers the text editor (record.reportToShow, when the planner says
// Yes). An incomplete run writes nothing, so an earlier report stays as it
// was. The head prints record's curve number. True when the report was
// written; *figures gets Total P, the allocation and the percentage.
bool summaryreport(const Session& session, Host& host, Clock& clock, RunRecord& record,
                   const std::string& reportPath, ReportFigures* figures = nullptr);

}  // namespace zel
