#include "cli/commands/sweep.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/app/planfile.h"
#include "core/integrity/checkintegrity.h"
#include "core/output/sweeptable.h"
#include "core/run/batchrun.h"
#include "core/run/sweep.h"

namespace zel::cli {
namespace {

std::optional<int> jobsOf(const CliArgs& args) {
  if (!args.jobs) return defaultBatchJobs();
  const auto n = wholeNumberOption(*args.jobs, 4);
  return n && *n >= 1 ? n : std::nullopt;
}

// Loads the plan and, when the options say so, checks the installation once
// for all the runs to come. 0, or the exit status.
int prepare(const CliArgs& args, Session& session, ConsoleHost& host, const char* command) {
  if (args.args.size() != 1) {
    std::fprintf(stderr, "zel-cli: %s takes one plan file\n\n%s", command, kUsage);
    return kUsageError;
  }
  if (!jobsOf(args)) {
    std::fprintf(stderr, "zel-cli: --jobs needs a number of 1 or more\n\n%s", kUsage);
    return kUsageError;
  }
  if (!loadplan(session, host, args.args[0])) return kPlanFailed;
  if (session.options.integrityCheckOn == 1 && checkintegrity(session, host) > 0)
    return kIntegrityFailed;
  return 0;
}

}  // namespace

int sweepCommand(const CliArgs& args, Session& session, ConsoleHost& host) {
  if (args.vary.empty()) {
    std::fprintf(stderr, "zel-cli: sweep needs at least one --vary NAME=V1,V2,...\n\n%s", kUsage);
    return kUsageError;
  }
  std::vector<SweepVariable> variables;
  for (const std::string& text : args.vary) {
    std::string error;
    auto v = parseSweepVariable(text, &error);
    if (!v) {
      std::fprintf(stderr, "zel-cli: --vary: %s\n\n%s", error.c_str(), kUsage);
      return kUsageError;
    }
    variables.push_back(std::move(*v));
  }
  if (int status = prepare(args, session, host, "sweep")) return status;
  std::string error;
  auto rows = sweepPlan(session, variables, *jobsOf(args), &error);
  if (!rows) {
    std::fprintf(stderr, "error: %s\n", error.c_str());
    return kPlanFailed;
  }

  int status = kDone;
  for (const SweepRow& row : *rows) {
    for (const Message& m : row.figures.messages) host.message(m.text, m.icon, m.buttons, m.title);
    if (!row.figures.reported) {
      std::string which;
      for (std::size_t i = 0; i < variables.size(); ++i)
        which += (i ? " " : "") + variables[i].label + "=" + row.values[i];
      std::fprintf(stderr, "error: %s: %s\n", which.c_str(), row.figures.problem.c_str());
      const bool incomplete = row.figures.problem == "the model run was incomplete";
      status = std::max(status, static_cast<int>(incomplete ? kIncompleteRun : kPlanFailed));
    }
  }
  std::printf("%s", sweepTable(variables, *rows, args.csv).c_str());
  std::fflush(stdout);
  // Stopped by a signal: the models running were ended; what ran is shown.
  if (ConsoleHost::interrupted()) return kInterrupted;
  return status;
}

int maxLitterCommand(const CliArgs& args, Session& session, ConsoleHost& host) {
  if (!args.allocation) {
    std::fprintf(stderr, "zel-cli: max-litter needs --allocation X\n\n%s", kUsage);
    return kUsageError;
  }
  int month = 0;
  if (args.month) {
    const auto m = wholeNumberOption(*args.month, 2);
    if (!m || *m < 1 || *m > 12) {
      std::fprintf(stderr, "zel-cli: --month needs a month 1 to 12\n\n%s", kUsage);
      return kUsageError;
    }
    month = *m;
  }
  if (int status = prepare(args, session, host, "max-litter")) return status;
  const MaxLitter m = maxLitter(session, month, *jobsOf(args));
  if (ConsoleHost::interrupted()) {
    std::fprintf(stderr, "error: the search was stopped by a signal\n");
    return kInterrupted;
  }
  if (!m.problem.empty()) {
    std::fprintf(stderr, "error: %s\n", m.problem.c_str());
    return m.problem.find("incomplete") != std::string::npos ? kIncompleteRun : kPlanFailed;
  }
  std::printf("%s", describeMaxLitter(m, month).c_str());
  std::printf("Model runs: %d\n", m.runs);
  std::fflush(stdout);
  return kDone;
}

}  // namespace zel::cli
