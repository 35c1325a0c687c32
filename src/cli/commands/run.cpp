#include "commands/run.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/pipeline.h"
#include "app/planfile.h"
#include "results/reportparts.h"
#include "swatin/fixedfield.h"

namespace zel::cli {
namespace {

// A report could not be written for a reason outside the model (a folder
// that cannot be written to, say).
constexpr int kReportFailed = 1;

// The figures as the report's masks round them (Total P and the allocation
// to two places, percentages to one), without the masks' leading blanks.
std::string masked(double value, const char* mask) {
  std::string s = FixedField(value, mask);
  return s.substr(s.find_first_not_of(' '));
}

void printFigures(const ReportFigures& f) {
  std::printf("Total P: %s lb/acre/year\n", masked(f.totalP, "0.00").c_str());
  std::printf("Allocation: %s lb/acre/year\n", masked(f.allocation, "0.00").c_str());
  if (exceeded(f))
    std::printf("Verdict: allocation exceeded by %s%%\n", masked(f.pct, "0.0").c_str());
  else
    std::printf("Verdict: within allocation (%s%% of allocation)\n",
                masked(f.pct + 100.0, "0.0").c_str());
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
  RunResult r = runswat(session, host, reportPath);
  if (r.integrity > 0) return kIntegrityFailed;
  if (r.checks != 0 || r.writersFailed || r.workFolderFailed) return kPlanFailed;
  if (r.incompleteRun) return kIncompleteRun;
  if (!r.reportWritten) return kReportFailed;
  printFigures(r.figures);
  std::fflush(stdout);
  return kDone;
}

}  // namespace zel::cli
