#include "cli/commands/run.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/app/planfile.h"
#include "core/platform/processcontrol.h"
#include "core/results/figuretext.h"
#include "core/results/reportparts.h"
#include "core/run/pipeline.h"

namespace zel::cli {
namespace {

void printFigures(const ReportFigures& f) {
  std::printf("Total P: %s lb/acre/year\n", figureText(f.totalP, "0.00").c_str());
  std::printf("Allocation: %s lb/acre/year\n", figureText(f.allocation, "0.00").c_str());
  if (exceeded(f))
    std::printf("Verdict: allocation exceeded by %s%%\n", figureText(f.pct, "0.0").c_str());
  else
    std::printf("Verdict: within allocation (%s%% of allocation)\n",
                figureText(f.pct + 100.0, "0.0").c_str());
  // After the defined lines: how the years behind the mean fared.
  const std::string years = yearsOverText(f);
  if (!years.empty()) std::printf("%s\n", years.c_str());
}

}  // namespace

int runCommand(const CliArgs& args, Session& session, ConsoleHost& host) {
  if (args.args.size() != 1) {
    std::fprintf(stderr, "zel-cli: run takes one plan file\n\n%s", kUsage);
    return kUsageError;
  }
  if (!loadplan(session, host, args.args[0])) return kPlanFailed;

  // A relative report path names a file under the folder zel-cli was started in.
  std::string reportPath;
  if (args.report) {
    std::error_code ec;
    reportPath = std::filesystem::absolute(*args.report, ec).string();
    if (ec) reportPath = *args.report;
  }
  PosixProcessControl processes;
  RunResult r = runswat(session, host, processes, reportPath);
  if (r.integrity > 0) return kIntegrityFailed;
  if (r.earlierFileStuck) return kFileError;
  if (r.checks != 0 || r.writersFailed || r.workFolderFailed) return kPlanFailed;
  if (r.cancelled) {
    Host& planner = host;
    planner.message("The run was given up while another run held " + session.work() + ".",
                    Icon::Critical);
    return kIncompleteRun;
  }
  if (r.incompleteRun) return kIncompleteRun;
  if (!r.reportWritten) return kFileError;
  printFigures(r.figures);
  printOptionsInForce(args);
  std::fflush(stdout);
  if (!allocationSet(r.figures))
    std::fprintf(stderr,
                 "zel-cli: note: the P allocation is 0 (neither --allocation nor line 14 of the "
                 "plan file gives one), so the verdict compares Total P with 0.0001; give the "
                 "field's allocation with --allocation\n");
  return kDone;
}

}  // namespace zel::cli
