#include "core/run/batchrun.h"

#include <filesystem>
#include <limits>
#include <system_error>
#include <thread>

#include "core/app/planfile.h"
#include "core/base/textfile.h"
#include "core/checks/formchecker.h"
#include "core/integrity/checkintegrity.h"
#include "core/platform/cancelsource.h"
#include "core/run/batchlist.h"
#include "core/run/batchparallel.h"
#include "core/run/pipeline.h"

namespace zel {
namespace {

// The two-line error file; when it cannot be written the planner is told and
// the plan counts as one whose file is missing, not as an error file.
BatchPlanOutcome writeErrorFile(Host& host, Clock& clock, const std::string& path,
                                const std::string& problem) {
  std::string error;
  if (writeTextFile(path, {batchErrorLine(clock.now()), problem}, &error))
    return BatchPlanOutcome::ErrorFile;
  host.message("The error file cannot be written: " + error, Icon::Critical);
  return BatchPlanOutcome::FileNotWritten;
}

// Writers, model and report, with bin held from the first write to the report.
BatchPlanOutcome runmodel(Session& session, Host& host, ProcessControl& processes,
                          const std::string& outputPath, Clock& clock, RunRecord* record) {
  const RunResult r =
      runModelAndReport(session, host, processes, outputPath, /*showStatus=*/false, clock);
  if (record) *record = r.record;
  // A model ended by the batch's cancel is no fault of the plan.
  if (r.cancelled || r.model.cancelled) return BatchPlanOutcome::Cancelled;
  if (r.earlierFileStuck) return BatchPlanOutcome::FileNotWritten;
  if (r.writersFailed || r.workFolderFailed) return BatchPlanOutcome::WritersStopped;
  if (r.reportWritten) return BatchPlanOutcome::Reported;
  // A model that succeeded with whole output and still no report: the report
  // file could not be written (the report has told the planner).
  const bool reportFailed = r.model.succeeded() && !r.incompleteRun;
  return reportFailed ? BatchPlanOutcome::FileNotWritten : BatchPlanOutcome::NoReport;
}

// The output of a plan is newer than the plan: a resumed batch leaves it.
bool outputIsNewer(const std::string& planPath) {
  namespace fs = std::filesystem;
  std::error_code ec, ec2;
  const auto out = fs::last_write_time(batchOutputPath(planPath), ec);
  const auto plan = fs::last_write_time(planPath, ec2);
  return !ec && !ec2 && out > plan;
}

// Sets the session's working folder for one scope.
class WorkDirScope {
 public:
  WorkDirScope(Session& session, const std::string& dir)
      : session_(session), saved_(session.workDir) {
    if (!dir.empty()) session_.workDir = dir;
  }
  ~WorkDirScope() { session_.workDir = saved_; }
  WorkDirScope(const WorkDirScope&) = delete;
  WorkDirScope& operator=(const WorkDirScope&) = delete;

 private:
  Session& session_;
  std::string saved_;
};

int plansFrom(const std::vector<std::string>& names, std::size_t first) {
  int n = 0;
  for (std::size_t i = first; i < names.size(); ++i) n += isBatchPlanName(names[i]) ? 1 : 0;
  return n;
}

}  // namespace

void tallyBatchOutcome(BatchResult& result, BatchPlanOutcome outcome) {
  switch (outcome) {
    case BatchPlanOutcome::Reported:
      ++result.reports;
      break;
    case BatchPlanOutcome::ErrorFile:
      ++result.errorFiles;
      break;
    case BatchPlanOutcome::IntegrityFailed:
      ++result.integrityFailed;
      ++result.noOutput;
      break;
    case BatchPlanOutcome::WritersStopped:
      ++result.noOutput;
      break;
    case BatchPlanOutcome::NoReport:
      ++result.incompleteRuns;
      ++result.noOutput;
      break;
    case BatchPlanOutcome::FileNotWritten:
      ++result.filesNotWritten;
      ++result.noOutput;
      break;
    case BatchPlanOutcome::Cancelled:
      // Giving up the wait for another run on bin gives up the batch.
      result.cancelled = true;
      ++result.noOutput;
      break;
  }
}

void countNotRun(BatchResult& result, const std::vector<std::string>& names, std::size_t first) {
  result.notRun += plansFrom(names, first);
}

bool batchPlanIsCurrent(const std::string& planPath) {
  return outputIsNewer(planPath);
}

int defaultBatchJobs() {
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 1 : static_cast<int>(n);
}

bool parseShard(const std::string& text, int* shard, int* shards) {
  const auto slash = text.find('/');
  if (slash == std::string::npos || slash == 0 || slash + 1 == text.size()) return false;
  auto number = [](const std::string& t, int* v) {
    if (t.empty() || t.size() > 6 || t.find_first_not_of("0123456789") != std::string::npos)
      return false;
    *v = std::stoi(t);
    return true;
  };
  int k = 0, n = 0;
  if (!number(text.substr(0, slash), &k) || !number(text.substr(slash + 1), &n)) return false;
  if (k < 1 || n < 1 || k > n) return false;
  *shard = k;
  *shards = n;
  return true;
}

std::vector<std::string> batchSelection(const FolderListing& listing,
                                        const BatchSettings& settings) {
  if (settings.shards <= 1) return listing.names;
  std::vector<std::string> plans;
  for (const auto& name : listing.names)
    if (isBatchPlanName(name)) plans.push_back(name);
  // Contiguous parts whose sizes differ by one at most: shard k of n takes
  // the plans from floor((k-1)·P/n) up to floor(k·P/n).
  const auto p = static_cast<long long>(plans.size());
  const auto first = static_cast<std::size_t>((settings.shard - 1) * p / settings.shards);
  const auto last = static_cast<std::size_t>(settings.shard * p / settings.shards);
  return {plans.begin() + static_cast<std::ptrdiff_t>(first),
          plans.begin() + static_cast<std::ptrdiff_t>(last)};
}

std::string batchProgressText(int n, int count) {
  return "Processing file " + std::to_string(n) + " of " + std::to_string(count);
}

std::string batchErrorLine(const Stamp& stamp) {
  return "One or more imputs contain an error " + stamp.shortDate + "  " + stamp.shortTime;
}

BatchPlanOutcome runbatchplan(Session& session, Host& host, ProcessControl& processes,
                              const std::string& outputPath, Clock& clock, RunRecord* record) {
  const std::string saved = host.status();
  const auto monthsBefore = session.plan.months;
  const std::string problem = checkbatch(session.plan);
  // The check empties month entries of blanks; the window shows the plan as run.
  if (session.plan.months != monthsBefore) host.planChanged();
  if (!problem.empty()) return writeErrorFile(host, clock, outputPath, problem);
  const int integrity = session.options.integrityCheckOn ? checkintegrity(session, host) : 0;
  // The batch's own progress text stays in the status box.
  host.setStatus(saved);
  if (integrity != 0) return BatchPlanOutcome::IntegrityFailed;
  return runmodel(session, host, processes, outputPath, clock, record);
}

BatchPlanOutcome runbatchfile(Session& session, Host& host, ProcessControl& processes,
                              const std::string& path, Clock& clock, RunRecord* record) {
  const std::string outputPath = batchOutputPath(path);
  std::string error;
  if (loadBatchPlan(session, path, &error)) {
    host.planChanged();
    return runbatchplan(session, host, processes, outputPath, clock, record);
  }
  // A file that is no readable plan is told in its own output file.
  return writeErrorFile(host, clock, outputPath, "The plan file cannot be loaded: " + error);
}

BatchResult runfolder(Session& session, Host& host, ProcessControl& processes,
                      const std::string& folder, const BatchProgress& progress, Clock& clock) {
  return runbatch(session, host, processes, folder, BatchSettings{}, progress, clock);
}

BatchResult runbatch(Session& session, Host& host, ProcessControl& processes,
                     const std::string& folder, const BatchSettings& settings,
                     const BatchProgress& progress, Clock& clock) {
  BatchResult result;
  // The whole folder is listed before the first plan runs, so reports written
  // beside the plans never join the batch.
  FolderListing listing =
      listBatchFolder(folder, settings.listLimit == 0 ? std::numeric_limits<std::size_t>::max()
                                                      : settings.listLimit);
  if (!listing.readable) {
    host.message("The folder " + folder + " cannot be read.", Icon::Critical);
    result.folderRead = false;
    return result;
  }
  if (listing.found > listing.names.size())
    host.message("The folder holds " + std::to_string(listing.found) + " files; only the first " +
                     std::to_string(listing.names.size()) + " by name are processed.",
                 Icon::Exclamation);
  const std::vector<std::string> names =
      settings.shards <= 1 ? std::move(listing.names) : batchSelection(listing, settings);
  const int count = static_cast<int>(names.size());
  result.count = count;
  if (settings.jobs > 1) {
    runbatchparallel(session, host, processes, names, settings, progress, result, clock);
  } else {
    const WorkDirScope scope(session, settings.workDir);
    for (int n = 1; n <= count; ++n) {
      const std::string& name = names[static_cast<std::size_t>(n - 1)];
      if ((progress.starting && !progress.starting(n, count, name)) ||
          (settings.stopRequested && settings.stopRequested()) ||
          (settings.cancel && settings.cancel->cancelled())) {
        result.cancelled = true;
        countNotRun(result, names, static_cast<std::size_t>(n - 1));
        break;
      }
      if (isBatchPlanName(name)) {
        ++result.plans;
        if (settings.resume && batchPlanIsCurrent(name))
          ++result.skipped;
        else {
          RunRecord record;
          tallyBatchOutcome(result, runbatchfile(session, host, processes, name, clock, &record));
          if (!record.curveNumberText.empty()) result.curveNumberText = record.curveNumberText;
        }
      }
      host.setStatus(batchProgressText(n, count));
      host.processEvents();
      if (progress.finished) progress.finished(n, count);
      if (result.cancelled) {
        countNotRun(result, names, static_cast<std::size_t>(n));
        break;
      }
    }
  }
  if (!result.cancelled) host.message(kBatchCompleteText);
  return result;
}

std::optional<BatchResult> batchcommand(Session& session, Host& host, ProcessControl& processes,
                                        const BatchProgress& progress,
                                        const BatchSettings& settings, Clock& clock) {
  auto chosen = host.chooseFile(FileDialogMode::Open, kBatchDialogTitle, "ZEL Files", "*.zel",
                                session.plans());
  if (!chosen) return std::nullopt;
  // The chosen file only names the folder; it runs like every other plan there.
  return runbatch(session, host, processes, getfolder(*chosen), settings, progress, clock);
}

}  // namespace zel
