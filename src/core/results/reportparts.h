#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/session.h"
#include "core/base/clock.h"
#include "core/base/host.h"
#include "core/base/plan.h"
#include "core/results/reportfigures.h"
#include "core/results/swatresults.h"

namespace zel {

// What the two reports share: the plan's figures, the verdict and the test
// whether a report lies in bin.

extern const std::array<std::string_view, 12> kReportMonthNames;  // "Jan" … "Jly" … "Dec"

// The plan's allocation as compared: its value as a single when above 0,
// else 0.0001, so that the percentage never divides by zero.
float reportAllocation(const Plan& plan);

// A month entry as the reports count it: empty is 0, else the text as a single.
float monthValue(const std::string& text);

// Sums of the management table over the twelve months.
struct ManagementTotals {
  float LN = 0, LP = 0, CN = 0, CP = 0;
};
ManagementTotals managementTotals(const Plan& plan);

// The litter N, litter P2O5, commercial N and commercial P2O5 cells of a
// report row, each followed by its blanks.
std::string nutrientCells(double litterN, double litterP, double commercialN, double commercialP);

// The same cells for one month of the plan (an empty entry counts as 0).
std::string nutrientCells(const MonthRow& row);

// The start of a month row: the month's short name, four blanks, the hay mark.
std::string monthLead(const MonthRow& row, int month);

// The precipitation, runoff and sediment cells of a report row, each followed by its blanks.
std::string waterCells(double precip, double runoff, double sediment);

// Total P against the allocation.
ReportFigures verdictFigures(double totalP, float allocation);
bool exceeded(const ReportFigures& f);

// The verdict's figures with the annual and monthly figures of the report.
// forageFactor: the factor the report applies to available forage (1 or the
// detailed report's 1.1).
ReportFigures reportFigures(const SwatResults& r, float allocation, double forageFactor);

// The two verdict lines, the second without anything after it.
std::array<std::string, 2> verdictLines(const ReportFigures& f);

// The table of a report after its line 17: two empty lines, the three
// heading lines, an empty line, the twelve month rows (month 1–12) each
// followed by a line holding one blank, the dashed line, the annual totals
// row and a line holding one blank.
void appendReportTable(std::vector<std::string>& lines, const std::array<std::string, 3>& headings,
                       const std::function<std::string(int month)>& monthRow, std::size_t dashes,
                       const std::string& annualRow);

// Lines 1–15 of a report: the stamp, the plan, the model's soil group and the
// run's curve number. developerCaption: "Plan Developer: " or "Plan Maker: ".
std::vector<std::string> reportHeadLines(const Session& session, const Stamp& stamp,
                                         const std::string& hydrologicGroup,
                                         const std::string& curveNumberText,
                                         std::string_view developerCaption);

// Whether the report's folder is the run's working folder (bin unless the
// session names another; the same folder however the path names it): the
// planner's own run, not a batch report beside its plan.
bool reportInBin(const Session& session, const std::string& reportPath);

// Writes the report's lines; an error box names the file when it cannot.
bool writeReportFile(Host& host, const std::string& reportPath,
                     const std::vector<std::string>& lines, bool lastLineEnd);

}  // namespace zel
