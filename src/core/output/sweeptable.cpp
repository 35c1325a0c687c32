#include "core/output/sweeptable.h"

#include <algorithm>

#include "core/results/figuretext.h"

namespace zel {
namespace {

constexpr const char* kMonthNames[12] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};

std::string tableLine(const std::vector<std::string>& cells, const std::vector<std::size_t>& widths,
                      bool csv) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (csv) {
      line += (i ? "," : "") + cells[i];
    } else {
      line += (i ? "  " : "") + std::string(widths[i] - std::min(widths[i], cells[i].size()), ' ') +
              cells[i];
    }
  }
  return line + "\n";
}

}  // namespace

std::string describeMaxLitter(const MaxLitter& m, int month) {
  const std::string where =
      month > 0 ? std::string(" in ") + kMonthNames[month - 1] : " over the plan's litter months";
  const std::string allocation = figureText(m.allocation, "0.00");
  std::string text;
  if (m.noneWithin) {
    text = "No litter rate keeps the plan within its allocation: without litter Total P is " +
           figureText(m.totalPWithout, "0.00") + " lb/acre/year, above the allocation of " +
           allocation + " lb/acre/year.\n";
  } else {
    text = "Largest litter rate: " + std::to_string(m.rate) + " lb/acre P2O5" +
           (m.atUpperEnd ? " or more (the upper end of the search)" : "") + " with " +
           figureText(m.rate * m.nitrogenRatio, "0") + " lb/acre N" + where + "\n";
    text += "Total P: " + figureText(m.totalPAtRate, "0.00") + " lb/acre/year at that rate";
    if (m.limit == LitterLimit::Phosphorus)
      text += ", " + figureText(m.totalPAbove, "0.00") + " at " + std::to_string(m.rate + 1);
    text += " (allocation " + allocation + " lb/acre/year)\n";
    if (m.limit == LitterLimit::Nitrogen)
      text +=
          "Nitrogen, not phosphorus, limits the rate: with more litter the year's N exceeds "
          "the plan's limit of " +
          figureText(m.nitrogenLimit, "0") + " lb/acre.\n";
    else if (m.limit == LitterLimit::Checks)
      text += "The plan's checks limit the rate: with more litter they refuse the plan (" +
              m.checkProblem + ").\n";
  }
  if (m.notMonotone)
    text +=
        "Total P does not rise steadily with the litter rate; the rate is the largest with "
        "every rate below it within the allocation.\n";
  if (m.ratioAssumed)
    text += "The plan has no litter to take the N to P2O5 ratio from: 1 to 1 assumed.\n";
  return text;
}

std::string sweepTable(const std::vector<SweepVariable>& variables,
                       const std::vector<SweepRow>& rows, bool csv) {
  std::vector<std::string> heading;
  for (const auto& v : variables) heading.push_back(v.label);
  for (const char* h : {"Total P (lb/acre/year)", "Runoff (in/year)", "Sediment (t/acre/year)"})
    heading.push_back(h);
  std::vector<std::vector<std::string>> table;
  for (const SweepRow& row : rows) {
    std::vector<std::string> cells = row.values;
    if (row.figures.reported) {
      cells.push_back(figureText(row.figures.totalP, "0.00"));
      cells.push_back(figureText(row.figures.runoff, "0.00"));
      cells.push_back(figureText(row.figures.sediment, "0.000"));
    } else {
      cells.insert(cells.end(), 3, "-");
    }
    table.push_back(std::move(cells));
  }
  std::vector<std::size_t> widths(heading.size());
  for (std::size_t i = 0; i < heading.size(); ++i) {
    widths[i] = heading[i].size();
    for (const auto& cells : table) widths[i] = std::max(widths[i], cells[i].size());
  }
  std::string out = tableLine(heading, widths, csv);
  for (const auto& cells : table) out += tableLine(cells, widths, csv);
  return out;
}

}  // namespace zel
