#include "core/run/comparison.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "core/app/planfields.h"
#include "core/app/planfile.h"
#include "core/base/choices.h"
#include "core/base/textescape.h"
#include "core/checks/formchecker.h"
#include "core/integrity/checkintegrity.h"
#include "core/results/figuretext.h"
#include "core/results/reportparts.h"
#include "core/run/batchrun.h"
#include "core/run/pipeline.h"
#include "core/run/sweep.h"

namespace zel {
namespace {

std::string joined(const std::vector<std::string>& values) {
  std::string s;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) s += " | ";
    s += values[i].empty() ? "(empty)" : values[i];
  }
  return s;
}

bool allSame(const std::vector<std::string>& values) {
  return std::all_of(values.begin(), values.end(),
                     [&](const std::string& v) { return v == values.front(); });
}

// Each difference as its label and the plans' values.
std::vector<std::pair<std::string, std::vector<std::string>>> differences(
    const std::vector<ComparedPlan>& plans) {
  std::vector<std::pair<std::string, std::vector<std::string>>> out;
  if (plans.size() < 2) return out;
  for (const auto& f : planFields()) {
    std::vector<std::string> values;
    for (const auto& p : plans) values.push_back(p.plan.*f.value);
    if (!allSame(values)) out.emplace_back(standaloneLabel(f), values);
  }
  for (std::size_t m = 0; m < 12; ++m) {
    const std::string month(kMonthLabels[m]);
    std::vector<std::string> hay;
    for (const auto& p : plans) hay.push_back(p.plan.months[m].hay == 1 ? "hay" : "no hay");
    if (!allSame(hay)) out.emplace_back(month + ", Hay", hay);
    for (const auto& c : monthColumns()) {
      std::vector<std::string> values;
      for (const auto& p : plans) values.push_back(p.plan.months[m].*c.value);
      if (!allSame(values)) out.emplace_back(month + ", " + columnLabel(c), values);
    }
  }
  return out;
}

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

ComparedPlan comparedPlanFromFile(const std::string& path, const std::string& allocation) {
  ComparedPlan c;
  c.path = path;
  c.name = std::filesystem::path(path).filename().string();
  Session s;
  s.plan.ALLP = allocation;
  std::string error;
  if (!loadBatchPlan(s, path, &error)) {
    c.problem = "The plan file cannot be loaded: " + error;
    c.stop = ComparedPlan::Stop::Plan;
  }
  c.plan = s.plan;
  return c;
}

std::vector<std::string> inputDifferences(const std::vector<ComparedPlan>& plans) {
  std::vector<std::string> lines;
  for (const auto& [label, values] : differences(plans))
    lines.push_back(label + ": " + joined(values));
  return lines;
}

std::vector<InputDifference> inputDifferenceRows(const std::vector<ComparedPlan>& plans) {
  std::vector<InputDifference> rows;
  for (auto& [label, values] : differences(plans)) rows.push_back({label, values});
  auto isMonthRow = [](const InputDifference& d) {
    return std::any_of(kMonthLabels.begin(), kMonthLabels.end(), [&](std::string_view month) {
      return d.label.rfind(std::string(month) + ", ", 0) == 0;
    });
  };
  std::stable_partition(rows.begin(), rows.end(), isMonthRow);
  return rows;
}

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
  const auto diffs = differences(plans);
  for (std::size_t i = 0; i < diffs.size(); ++i) {
    out += i ? ",\n    " : "\n    ";
    out += "{\"input\": " + jsonString(diffs[i].first) + ", \"values\": [";
    for (std::size_t k = 0; k < diffs[i].second.size(); ++k)
      out += (k ? ", " : "") + jsonString(diffs[i].second[k]);
    out += "]}";
  }
  out += diffs.empty() ? "]\n}\n" : "\n  ]\n}\n";
  return out;
}

void runComparison(const Session& session, Host& host, std::vector<ComparedPlan>& plans,
                   const std::string& workRoot) {
  // One installation serves every plan: its check runs once, before any of
  // them. Its status texts are not the planner's: the status box (saved with
  // a plan) keeps what it showed.
  const std::string status = host.status();
  const int integrity = session.options.integrityCheckOn == 1 ? checkintegrity(session, host) : 0;
  if (session.options.integrityCheckOn == 1) host.setStatus(status);
  if (integrity != 0) {
    for (auto& p : plans)
      if (p.problem.empty()) {
        p.problem = "the integrity check failed";
        p.stop = ComparedPlan::Stop::Integrity;
      }
    return;
  }
  std::vector<Plan> runs;
  std::vector<std::size_t> index;
  for (std::size_t i = 0; i < plans.size(); ++i) {
    ComparedPlan& p = plans[i];
    if (!p.problem.empty()) continue;
    Plan checked = p.plan;
    const std::string problem =
        session.options.inputChecksOn == 1 ? checkbatch(checked) : std::string();
    if (!problem.empty()) {
      p.problem = problem;
      p.stop = ComparedPlan::Stop::Plan;
      continue;
    }
    runs.push_back(p.plan);
    index.push_back(i);
  }
  if (runs.empty()) return;
  const int jobs = std::min(defaultBatchJobs(), static_cast<int>(runs.size()));
  std::vector<PlanFigures> figures = runPlans(session, runs, jobs, workRoot);
  for (std::size_t k = 0; k < figures.size(); ++k) {
    ComparedPlan& p = plans[index[k]];
    for (const auto& m : figures[k].messages) host.message(m.text, m.icon, m.buttons, m.title);
    if (figures[k].reported) {
      p.figures = figures[k].report;
    } else {
      p.problem = figures[k].problem.empty() ? "no report was written" : figures[k].problem;
      p.stop = ComparedPlan::Stop::Model;
    }
  }
}

}  // namespace zel
