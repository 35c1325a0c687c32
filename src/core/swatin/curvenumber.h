#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/app/runrecord.h"
#include "core/app/session.h"
#include "core/base/fixedfield.h"
#include "core/base/host.h"
#include "core/base/plan.h"

namespace zel {

// Months whose stocking rate is not empty and, read as a single-precision
// number, not 0.
int grazedMonths(const std::array<MonthRow, 12>& months);

// The condition score: 4 for a field never grazed, plus 1 to 3 by the
// minimum standing dry forage (lb/acre).
double conditionScore(int grazed, double minForage);

// CN2 before any override: the table value of the hydrologic group for the
// score, less 5. A group other than "A".."D" has no table value (CN2 -5).
double tableCN2(std::string_view group, double score, bool smooth);

// The curve number of the run: tableCN2 for the plan and options, or the
// override text as typed (with its message) when one is set. Sets
// record.curveNumberText to the text the reports print. MINF and the stocking
// rates must hold numbers.
FieldValue choosecn2(const Session& session, Host& host, std::string_view group, RunRecord& record);

}  // namespace zel
