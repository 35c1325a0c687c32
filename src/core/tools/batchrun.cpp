#include "tools/batchrun.h"

#include "app/pipeline.h"
#include "app/planfile.h"
#include "app/textfile.h"
#include "checks/formchecker.h"
#include "integrity/checkintegrity.h"
#include "tools/batchlist.h"

namespace zel {
namespace {

void writeErrorFile(Host& host, const std::string& path, const std::string& problem) {
  std::string error;
  if (!writeTextFile(path, {batchErrorLine(host.now()), problem}, &error))
    host.message("The error file cannot be written: " + error, Icon::Critical);
}

// Writers, model and report, with bin held from the first write to the report.
BatchPlanOutcome runmodel(Session& session, Host& host, ProcessControl& processes,
                          const std::string& outputPath) {
  const RunResult r = runmodelandreport(session, host, processes, outputPath, /*showStatus=*/false);
  if (r.cancelled) return BatchPlanOutcome::Cancelled;
  if (r.writersFailed) return BatchPlanOutcome::WritersStopped;
  return r.reportWritten ? BatchPlanOutcome::Reported : BatchPlanOutcome::NoReport;
}

void tally(BatchResult& result, BatchPlanOutcome outcome) {
  if (outcome == BatchPlanOutcome::Reported) ++result.reports;
  if (outcome == BatchPlanOutcome::ErrorFile) ++result.errorFiles;
  // Giving up the wait for another run on bin gives up the batch.
  if (outcome == BatchPlanOutcome::Cancelled) result.cancelled = true;
}

}  // namespace

std::string batchProgressText(int n, int count) {
  return "Processing file " + std::to_string(n) + " of " + std::to_string(count);
}

std::string batchErrorLine(const Stamp& stamp) {
  return "One or more imputs contain an error " + stamp.shortDate + "  " + stamp.shortTime;
}

BatchPlanOutcome runbatchplan(Session& session, Host& host, ProcessControl& processes,
                              const std::string& outputPath) {
  const std::string saved = host.status();
  const auto monthsBefore = session.plan.months;
  const std::string problem = checkbatch(session.plan);
  // The check empties month entries of blanks; the window shows the plan as run.
  if (session.plan.months != monthsBefore) host.planChanged();
  if (!problem.empty()) {
    writeErrorFile(host, outputPath, problem);
    return BatchPlanOutcome::ErrorFile;
  }
  const int integrity = session.options.TP == 1 ? checkintegrity(session, host) : 0;
  // The batch's own progress text stays in the status box.
  host.setStatus(saved);
  if (integrity != 0) return BatchPlanOutcome::IntegrityFailed;
  return runmodel(session, host, processes, outputPath);
}

BatchResult runfolder(Session& session, Host& host, ProcessControl& processes,
                      const std::string& folder, const BatchProgress& progress) {
  BatchResult result;
  // The whole folder is listed before the first plan runs, so reports written
  // beside the plans never join the batch.
  const FolderListing listing = listbatchfolder(folder);
  if (!listing.readable) {
    host.message("The folder " + folder + " cannot be read.", Icon::Critical);
    result.folderRead = false;
    return result;
  }
  if (listing.found > listing.names.size())
    host.message("The folder holds " + std::to_string(listing.found) + " files; only the first " +
                     std::to_string(listing.names.size()) + " by name are processed.",
                 Icon::Exclamation);
  const int count = static_cast<int>(listing.names.size());
  result.count = count;
  for (int n = 1; n <= count; ++n) {
    const std::string& name = listing.names[static_cast<std::size_t>(n - 1)];
    if (progress.starting && !progress.starting(n, count, name)) {
      result.cancelled = true;
      break;
    }
    if (isBatchPlanName(name)) {
      ++result.plans;
      const std::string outputPath = batchOutputPath(name);
      std::string error;
      if (loadbatchplan(session, name, &error)) {
        host.planChanged();
        tally(result, runbatchplan(session, host, processes, outputPath));
      } else {
        // A file that is no readable plan is told in its own output file.
        writeErrorFile(host, outputPath, "The plan file cannot be loaded: " + error);
        tally(result, BatchPlanOutcome::ErrorFile);
      }
    }
    host.setStatus(batchProgressText(n, count));
    host.processEvents();
    if (progress.finished) progress.finished(n, count);
    if (result.cancelled) break;
  }
  if (!result.cancelled) host.message(kBatchCompleteText);
  return result;
}

std::optional<BatchResult> batchcommand(Session& session, Host& host, ProcessControl& processes,
                                        const BatchProgress& progress) {
  auto chosen = host.chooseFile(FileDialogMode::Open, kBatchDialogTitle, "ZEL Files", "*.zel",
                                session.plans());
  if (!chosen) return std::nullopt;
  // The chosen file only names the folder; it runs like every other plan there.
  return runfolder(session, host, processes, getfolder(*chosen), progress);
}

}  // namespace zel
