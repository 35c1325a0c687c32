#include "core/run/sweep.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <regex>
#include <thread>

#include "core/base/numeric.h"
#include "core/checks/formchecker.h"
#include "core/platform/cancelsource.h"
#include "core/results/figuretext.h"
#include "core/results/reportparts.h"
#include "core/results/swatoutput.h"
#include "core/run/pipeline.h"

namespace zel {
namespace {

PlanFigures runOne(Session& session, ProcessControl& processes, const std::string& reportPath,
                   const std::function<Stamp()>& clock, const CancelSource* stopping) {
  WorkerHost host(clock, stopping, session.modelTimeLimit);
  PlanFigures f;
  f.problem = checkbatch(session.plan);
  if (!f.problem.empty()) return f;
  // The report goes beside the working folder, not into it: a report there
  // would be the planner's own, with its verdict box and question.
  const RunResult r = runModelAndReport(session, host, processes, reportPath, /*showStatus=*/false);
  if (r.reportWritten) {
    WorkerHost quiet(clock, stopping);
    if (auto results = readswatoutput(session, quiet)) {
      f.reported = true;
      f.totalP = r.figures.totalP;
      f.runoff = results->annualRunoff();
      f.sediment = results->annualSediment();
      f.withinAllocation = !exceeded(r.figures);
      f.report = r.figures;
    }
  }
  if (!f.reported)
    f.problem = r.incompleteRun ? "the model run was incomplete" : "the run gave no report";
  f.messages = std::move(host.messages);
  return f;
}

std::string* planField(Plan& plan, const std::string& field) {
  if (field == "STP") return &plan.STP;
  if (field == "MINF") return &plan.MINF;
  if (field == "slope") return &plan.slope;
  if (field == "SL") return &plan.SL;
  if (field == "YG") return &plan.YG;
  if (field == "Area") return &plan.Area;
  return nullptr;
}

std::string* monthField(MonthRow& row, const std::string& field) {
  if (field == "GR") return &row.GR;
  if (field == "LN") return &row.LN;
  if (field == "LP") return &row.LP;
  if (field == "CN") return &row.CN;
  if (field == "CP") return &row.CP;
  return nullptr;
}

// The field's name as the plan spells it, whatever letter case was typed.
std::string canonicalField(const std::string& typed) {
  for (const char* name :
       {"STP", "MINF", "slope", "SL", "YG", "Area", "GR", "LN", "LP", "CN", "CP"}) {
    const std::string n(name);
    if (n.size() == typed.size() &&
        std::equal(n.begin(), n.end(), typed.begin(),
                   [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
      return n;
  }
  return {};
}

bool isMonthField(const std::string& field) {
  MonthRow row;
  return monthField(row, field) != nullptr;
}

std::string amountText(double value) {
  // Hundredths are plenty for lb/acre and keep the texts short.
  return plainNumber(std::round(value * 100) / 100);
}

constexpr const char* kMonthNames[12] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};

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
    if (!m.atUpperEnd)
      text += ", " + figureText(m.totalPAbove, "0.00") + " at " + std::to_string(m.rate + 1);
    text += " (allocation " + allocation + " lb/acre/year)\n";
  }
  if (m.ratioAssumed)
    text += "The plan has no litter to take the N to P2O5 ratio from: 1 to 1 assumed.\n";
  return text;
}

std::vector<PlanFigures> runPlans(const Session& session, Host& host,
                                  const std::vector<Plan>& plans, int jobs,
                                  const std::string& workRoot, ProcessControl* processes) {
  ProcessControl& control = processes ? *processes : systemProcesses();
  std::vector<PlanFigures> out(plans.size());
  if (plans.empty()) return out;
  WorkRoot root(workRoot);
  if (!root.usable()) {
    for (auto& f : out) f.problem = "no working folder can be made";
    return out;
  }
  std::mutex clockMutex;
  const std::function<Stamp()> clock = [&] {
    std::lock_guard<std::mutex> lock(clockMutex);
    return host.now();
  };
  // Ctrl-C at the console ends the running models and starts no other.
  const CancelSource* stopping = host.stopSource();
  std::atomic<std::size_t> next{0};
  const int n = std::max(1, std::min(jobs, static_cast<int>(plans.size())));
  std::vector<std::thread> workers;
  for (int j = 1; j <= n; ++j) {
    Session own = session;
    own.workDir = root.folder(j);
    const std::string reportPath = root.path() + "/job-" + std::to_string(j) + ".out";
    workers.emplace_back([&, own, reportPath]() mutable {
      for (std::size_t i = next++; i < plans.size(); i = next++) {
        if (stopping && stopping->cancelled()) {
          out[i].problem = "the run was cancelled";
          continue;
        }
        own.plan = plans[i];
        out[i] = runOne(own, control, reportPath, clock, stopping);
      }
    });
  }
  for (auto& w : workers) w.join();
  return out;
}

std::optional<SweepVariable> parseSweepVariable(const std::string& text, std::string* error) {
  static const std::regex form(R"(^([A-Za-z]+)(\[([0-9]{1,2})\])?=(.+)$)");
  std::smatch m;
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return std::nullopt;
  };
  if (!std::regex_match(text, m, form)) return fail("\"" + text + "\" is not NAME=V1,V2,...");
  SweepVariable v;
  v.field = canonicalField(m[1]);
  if (v.field.empty()) return fail("\"" + m[1].str() + "\" is no plan entry a sweep can vary");
  v.label = v.field;
  if (m[2].matched) {
    if (!isMonthField(v.field)) return fail(v.field + " has no months");
    v.month = std::stoi(m[3]);
    if (v.month < 1 || v.month > 12) return fail("the month of " + text + " is not 1 to 12");
    v.label += "[" + std::to_string(v.month) + "]";
  }
  std::string values = m[4];
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = values.find(',', start);
    std::string value = values.substr(start, comma == std::string::npos ? comma : comma - start);
    if (!isNumeric(value) || value.find_first_of(" \t") != std::string::npos)
      return fail("\"" + value + "\" in " + text + " is not a number");
    v.values.push_back(value);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return v;
}

bool applySweepValue(Plan& plan, const SweepVariable& variable, const std::string& value,
                     std::string* error) {
  if (std::string* field = planField(plan, variable.field)) {
    *field = value;
    return true;
  }
  if (variable.month > 0) {
    *monthField(plan.months[static_cast<std::size_t>(variable.month - 1)], variable.field) = value;
    return true;
  }
  bool any = false;
  for (MonthRow& row : plan.months) {
    std::string* field = monthField(row, variable.field);
    if (monthValue(*field) != 0) {
      *field = value;
      any = true;
    }
  }
  if (!any && error)
    *error = "the plan has no month with " + variable.field + "; name one, as " + variable.field +
             "[4] for April";
  return any;
}

std::optional<std::vector<SweepRow>> sweepPlan(const Session& session, Host& host,
                                               const std::vector<SweepVariable>& variables,
                                               int jobs, std::string* error,
                                               ProcessControl* processes) {
  std::vector<SweepRow> rows(1);
  for (const SweepVariable& v : variables) {
    std::vector<SweepRow> longer;
    for (const SweepRow& row : rows)
      for (const std::string& value : v.values) {
        SweepRow r = row;
        r.values.push_back(value);
        longer.push_back(std::move(r));
      }
    rows = std::move(longer);
  }
  std::vector<Plan> plans;
  for (const SweepRow& row : rows) {
    Plan p = session.plan;
    for (std::size_t i = 0; i < variables.size(); ++i)
      if (!applySweepValue(p, variables[i], row.values[i], error)) return std::nullopt;
    plans.push_back(std::move(p));
  }
  std::vector<PlanFigures> figures = runPlans(session, host, plans, jobs, {}, processes);
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i].figures = std::move(figures[i]);
  return rows;
}

Plan withLitterRate(const Plan& plan, int month, double rate, double nitrogenRatio) {
  Plan p = plan;
  if (month > 0) {
    MonthRow& row = p.months[static_cast<std::size_t>(month - 1)];
    row.LP = amountText(rate);
    row.LN = amountText(rate * nitrogenRatio);
    return p;
  }
  double sum = 0;
  for (const MonthRow& row : plan.months) sum += monthValue(row.LP);
  if (sum <= 0) return p;
  const double factor = rate / sum;
  for (MonthRow& row : p.months) {
    if (monthValue(row.LP) <= 0) continue;
    row.LN = amountText(monthValue(row.LN) * factor);
    row.LP = amountText(monthValue(row.LP) * factor);
  }
  return p;
}

MaxLitter maxLitter(const Session& session, Host& host, int month, int jobs,
                    ProcessControl* processes) {
  MaxLitter m;
  const Plan& plan = session.plan;
  m.allocation = reportAllocation(plan);
  double sumP = 0, sumN = 0;
  for (const MonthRow& row : plan.months) {
    if (monthValue(row.LP) <= 0) continue;
    sumP += monthValue(row.LP);
    sumN += monthValue(row.LN);
  }
  if (month == 0 && sumP <= 0) {
    m.problem = "The plan applies no litter; name the month for it.";
    return m;
  }
  const MonthRow* chosen = month > 0 ? &plan.months[static_cast<std::size_t>(month - 1)] : nullptr;
  if (chosen && monthValue(chosen->LP) > 0)
    m.nitrogenRatio = monthValue(chosen->LN) / monthValue(chosen->LP);
  else if (sumP > 0)
    m.nitrogenRatio = sumN / sumP;
  else
    m.ratioAssumed = true;

  std::vector<PlanFigures> seen(kMaxLitterUpperEnd + 1);
  auto run = [&](const std::vector<int>& rates) {
    std::vector<Plan> plans;
    for (int r : rates) plans.push_back(withLitterRate(plan, month, r, m.nitrogenRatio));
    auto figures = runPlans(session, host, plans, jobs, {}, processes);
    m.runs += static_cast<int>(rates.size());
    for (std::size_t i = 0; i < rates.size(); ++i) {
      if (!figures[i].reported && m.problem.empty())
        m.problem = "The run with " + std::to_string(rates[i]) +
                    " lb/acre of litter P2O5 gave no figures: " + figures[i].problem + ".";
      seen[static_cast<std::size_t>(rates[i])] = std::move(figures[i]);
    }
    return m.problem.empty();
  };

  if (!run({0, kMaxLitterUpperEnd})) return m;
  m.totalPWithout = seen[0].totalP;
  if (!seen[0].withinAllocation) {
    m.noneWithin = true;
    return m;
  }
  if (seen[kMaxLitterUpperEnd].withinAllocation) {
    m.atUpperEnd = true;
    m.rate = kMaxLitterUpperEnd;
    m.totalPAtRate = seen[kMaxLitterUpperEnd].totalP;
    return m;
  }
  // lo is within, hi is not; each round runs up to jobs rates between them.
  int lo = 0, hi = kMaxLitterUpperEnd;
  while (hi - lo > 1) {
    const int k = std::max(1, std::min(jobs, hi - lo - 1));
    std::vector<int> probes;
    for (int i = 1; i <= k; ++i) {
      const int r = lo + static_cast<int>(static_cast<long long>(hi - lo) * i / (k + 1));
      if (r > lo && r < hi && (probes.empty() || r > probes.back())) probes.push_back(r);
    }
    if (!run(probes)) return m;
    for (int r : probes) {
      if (seen[static_cast<std::size_t>(r)].withinAllocation) {
        lo = r;
      } else {
        hi = r;
        break;
      }
    }
  }
  m.rate = lo;
  m.totalPAtRate = seen[static_cast<std::size_t>(lo)].totalP;
  m.totalPAbove = seen[static_cast<std::size_t>(hi)].totalP;
  return m;
}

}  // namespace zel
