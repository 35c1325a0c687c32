#pragma once

#include <string>

#include "core/results/reportfigures.h"

namespace zel {

// A figure as the report's mask rounds it, without the mask's leading blanks
// ("0.00": Total P and allocations, "0.0": percentages).
std::string figureText(double value, const char* mask);

// The verdict in words for panels and tables: "within allocation (…% of
// allocation)", "allocation exceeded by …%", or "no allocation set" when the
// plan's allocation was 0 (the report still compares with 0.0001).
std::string verdictWords(const ReportFigures& f);

// The share of the allocation that Total P uses, in percent ("0.0").
std::string allocationShare(const ReportFigures& f);

// How often the years exceeded: "Years over the allocation: 3 of 16; worst
// year 1983 with 2.41 lb/acre"; empty when the run gave no year lines.
std::string yearsOverText(const ReportFigures& f);

}  // namespace zel
