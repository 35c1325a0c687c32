#pragma once

#include <string>
#include <vector>

#include "core/run/farm.h"

namespace zel {

// The farm table's columns, as the text, the CSV and the window head them.
const std::vector<std::string>& farmTableHeadings();

// One row of cells per field, in the order of farmTableHeadings ("-" where a
// field has no answer).
std::vector<std::vector<std::string>> farmTableCells(const FarmAnswer& answer);

// The lines under the table: litter placed, litter left, the farm's Total P,
// and a line for each field without an answer.
std::vector<std::string> farmSummaryLines(const FarmAnswer& answer);

// The table in aligned columns with the summary lines, as zel-cli farm prints it.
std::string farmText(const FarmAnswer& answer);

// The table as comma-separated lines with a heading line.
std::string farmCsv(const FarmAnswer& answer);

// The same as JSON: "fields" (each with "plan", "acres", "allocation",
// "rate_p2o5", "rate_n", "litter_tons", "total_p", "years_over", "limit"),
// "litter_placed", "litter_left", "farm_total_p".
std::string farmJson(const FarmAnswer& answer);

}  // namespace zel
