#include "core/run/comparison.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "core/app/planfields.h"
#include "core/app/planfile.h"
#include "core/base/choices.h"
#include "core/checks/formchecker.h"
#include "core/integrity/checkintegrity.h"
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

std::vector<InputDifference> inputDifferencesByField(const std::vector<ComparedPlan>& plans) {
  std::vector<InputDifference> out;
  if (plans.size() < 2) return out;
  for (const auto& f : planFields()) {
    std::vector<std::string> values;
    for (const auto& p : plans) values.push_back(p.plan.*f.value);
    if (!allSame(values)) out.push_back({standaloneLabel(f), values});
  }
  for (std::size_t m = 0; m < 12; ++m) {
    const std::string month(kMonthLabels[m]);
    std::vector<std::string> hay;
    for (const auto& p : plans) hay.push_back(p.plan.months[m].hay == 1 ? "hay" : "no hay");
    if (!allSame(hay)) out.push_back({month + ", Hay", hay});
    for (const auto& c : monthColumns()) {
      std::vector<std::string> values;
      for (const auto& p : plans) values.push_back(p.plan.months[m].*c.value);
      if (!allSame(values)) out.push_back({month + ", " + columnLabel(c), values});
    }
  }
  return out;
}

std::vector<std::string> inputDifferences(const std::vector<ComparedPlan>& plans) {
  std::vector<std::string> lines;
  for (const auto& d : inputDifferencesByField(plans))
    lines.push_back(d.label + ": " + joined(d.values));
  return lines;
}

std::vector<InputDifference> inputDifferenceRows(const std::vector<ComparedPlan>& plans) {
  std::vector<InputDifference> rows = inputDifferencesByField(plans);
  auto isMonthRow = [](const InputDifference& d) {
    return std::any_of(kMonthLabels.begin(), kMonthLabels.end(), [&](std::string_view month) {
      return d.label.rfind(std::string(month) + ", ", 0) == 0;
    });
  };
  std::stable_partition(rows.begin(), rows.end(), isMonthRow);
  return rows;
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
