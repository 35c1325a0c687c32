#include "core/output/comparisontable.h"

#include <algorithm>
#include <array>
#include <functional>

#include "core/base/textescape.h"
#include "core/results/figuretext.h"
#include "core/results/reportparts.h"

namespace zel {
namespace {

struct Row {
  const char* label;
  std::function<std::string(const ReportFigures&)> cell;
};

const std::vector<Row>& tableRows() {
  static const std::vector<Row> rows = {
      {"Total P (lb/acre/year)",
       [](const ReportFigures& f) { return figureText(f.totalP, "0.00"); }},
      {"P Allocation (lb/acre/year)",
       [](const ReportFigures& f) {
         return allocationSet(f) ? figureText(f.allocation, "0.00") : std::string("not set");
       }},
      {"Share of allocation used (%)",
       [](const ReportFigures& f) {
         return allocationSet(f) ? allocationShare(f) : std::string("-");
       }},
      {"Verdict", [](const ReportFigures& f) { return verdictWords(f); }},
      {"Years over allocation",
       [](const ReportFigures& f) {
         return std::to_string(f.yearsOverAllocation()) + " of " + std::to_string(f.years.size());
       }},
      {"Worst year (lb/acre)",
       [](const ReportFigures& f) {
         const auto w = f.worstYear();
         return w ? std::to_string(w->year) + ": " + figureText(w->totalP, "0.00")
                  : std::string("-");
       }},
      {"Precipitation (in)",
       [](const ReportFigures& f) { return figureText(f.annualPrecip, "0.00"); }},
      {"Runoff (in)", [](const ReportFigures& f) { return figureText(f.annualRunoff, "0.00"); }},
      {"Sediment (t/acre)",
       [](const ReportFigures& f) { return figureText(f.annualSediment, "0.000"); }},
      {"Forage, monthly mean (dry ton/acre)",
       [](const ReportFigures& f) { return figureText(f.annualForage, "0.00"); }},
  };
  return rows;
}

std::string padLeft(const std::string& s, std::size_t width) {
  return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

std::string padRight(const std::string& s, std::size_t width) {
  return s.size() >= width ? s : s + std::string(width - s.size(), ' ');
}

std::string jsonArray(const std::array<double, 12>& values) {
  std::string s = "[";
  for (std::size_t i = 0; i < values.size(); ++i) s += (i ? "," : "") + jsonNumber(values[i]);
  return s + "]";
}

}  // namespace

std::string comparisonTable(const std::vector<ComparedPlan>& plans) {
  std::size_t labelWidth = 0;
  for (const auto& r : tableRows()) labelWidth = std::max(labelWidth, std::string(r.label).size());
  std::vector<std::vector<std::string>> cells(plans.size());
  std::vector<std::size_t> widths(plans.size());
  for (std::size_t i = 0; i < plans.size(); ++i) {
    widths[i] = plans[i].name.size();
    for (const auto& r : tableRows()) {
      cells[i].push_back(plans[i].ok() ? r.cell(plans[i].figures) : std::string("-"));
      widths[i] = std::max(widths[i], cells[i].back().size());
    }
  }
  std::string out = padRight("", labelWidth);
  for (std::size_t i = 0; i < plans.size(); ++i) out += "  " + padLeft(plans[i].name, widths[i]);
  out += "\n";
  for (std::size_t r = 0; r < tableRows().size(); ++r) {
    out += padRight(tableRows()[r].label, labelWidth);
    for (std::size_t i = 0; i < plans.size(); ++i) out += "  " + padLeft(cells[i][r], widths[i]);
    out += "\n";
  }
  for (const auto& p : plans)
    if (!p.ok()) out += "\n" + p.name + ": " + (p.problem.empty() ? "no report" : p.problem) + "\n";
  const auto diffs = inputDifferences(plans);
  out += "\nInputs that differ:\n";
  if (diffs.empty()) out += "  (none)\n";
  for (const auto& d : diffs) out += "  " + d + "\n";
  return out;
}

std::string comparisonJson(const std::vector<ComparedPlan>& plans) {
  std::string out = "{\n  \"plans\": [";
  for (std::size_t i = 0; i < plans.size(); ++i) {
    const ComparedPlan& p = plans[i];
    const ReportFigures& f = p.figures;
    out += i ? ",\n    {" : "\n    {";
    out += "\"name\": " + jsonString(p.name) + ", \"path\": " + jsonString(p.path);
    out += ", \"ok\": " + std::string(p.ok() ? "true" : "false");
    out += ", \"problem\": " + jsonString(p.problem);
    if (p.ok()) {
      out += ", \"totalP\": " + jsonNumber(f.totalP);
      out += ", \"allocation\": " + jsonNumber(allocationSet(f) ? f.allocation : 0.0);
      out += ", \"allocationSet\": " + std::string(allocationSet(f) ? "true" : "false");
      out += ", \"exceeded\": " + std::string(exceeded(f) ? "true" : "false");
      out += ", \"sharePercent\": " + jsonNumber(f.pct + 100.0);
      out += ", \"verdict\": " + jsonString(verdictWords(f));
      out += ", \"yearsOver\": " + std::to_string(f.yearsOverAllocation());
      const auto worst = f.worstYear();
      out += ", \"worstYear\": " + (worst ? "{\"year\": " + std::to_string(worst->year) +
                                                ", \"totalP\": " + jsonNumber(worst->totalP) + "}"
                                          : std::string("null"));
      out += ", \"years\": [";
      for (std::size_t y = 0; y < f.years.size(); ++y)
        out += (y ? ", " : "") + std::string("{\"year\": ") + std::to_string(f.years[y].year) +
               ", \"totalP\": " + jsonNumber(f.years[y].totalP) +
               ", \"runoff\": " + jsonNumber(f.years[y].runoff) +
               ", \"sediment\": " + jsonNumber(f.years[y].sediment) + "}";
      out += "]";
      out += ", \"annual\": {\"precip\": " + jsonNumber(f.annualPrecip) +
             ", \"runoff\": " + jsonNumber(f.annualRunoff) +
             ", \"sediment\": " + jsonNumber(f.annualSediment) +
             ", \"forage\": " + jsonNumber(f.annualForage) + "}";
      out += ", \"monthly\": {\"totalP\": " + jsonArray(f.monthTotalP) +
             ", \"precip\": " + jsonArray(f.monthPrecip) +
             ", \"runoff\": " + jsonArray(f.monthRunoff) +
             ", \"sediment\": " + jsonArray(f.monthSediment) +
             ", \"forage\": " + jsonArray(f.monthForage) + "}";
    }
    out += "}";
  }
  out += "\n  ],\n  \"differences\": [";
  const auto diffs = inputDifferencesByField(plans);
  for (std::size_t i = 0; i < diffs.size(); ++i) {
    out += i ? ",\n    " : "\n    ";
    out += "{\"input\": " + jsonString(diffs[i].label) + ", \"values\": [";
    for (std::size_t k = 0; k < diffs[i].values.size(); ++k)
      out += (k ? ", " : "") + jsonString(diffs[i].values[k]);
    out += "]}";
  }
  out += diffs.empty() ? "]\n}\n" : "\n  ]\n}\n";
  return out;
}

}  // namespace zel
