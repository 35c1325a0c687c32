#include "core/run/pipeline.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "core/base/trim.h"
#include "core/checks/formchecker.h"
#include "core/integrity/checkintegrity.h"
#include "core/results/detailedreport.h"
#include "core/results/monthlytable.h"
#include "core/results/summaryreport.h"
#include "core/results/swatoutput.h"
#include "core/run/binlock.h"
#include "core/run/workfolder.h"
#include "core/swatin/writeinputs.h"

namespace zel {

namespace {

// The model's files of the previous run: neither may pass for this run's.
constexpr const char* kModelOutputs[] = {"basins.sbs", "output.std"};

// The last few lines of a model's error output, for the planner.
std::string lastLines(const std::string& text, std::size_t count, std::size_t maxChars) {
  std::size_t end = text.find_last_not_of(" \t\r\n");
  if (end == std::string::npos) return {};
  std::size_t start = end + 1;
  for (std::size_t lines = 0; lines < count && start > 0; ++lines) {
    std::size_t nl = text.rfind('\n', start - 1);
    start = nl == std::string::npos ? 0 : nl;
    if (nl == std::string::npos) break;
  }
  std::string tail = text.substr(start, end + 1 - start);
  tail = std::string(trimmed(tail, "\r\n"));
  if (tail.size() > maxChars) tail = "..." + tail.substr(tail.size() - maxChars);
  return tail;
}

// Removes a file (or a link) an earlier run left; a folder of that name is
// left alone and counts as not removed. True when nothing is left.
bool removeEarlierFile(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_type type = fs::symlink_status(path, ec).type();
  if (type == fs::file_type::not_found) return true;
  if (type == fs::file_type::directory) return false;
  fs::remove(path, ec);
  return fs::symlink_status(path, ec).type() == fs::file_type::not_found;
}

}  // namespace

ProcessOutcome runOrTellUnableToStart(Host& host, ProcessControl& processes,
                                      const ProcessRequest& request) {
  ProcessOutcome outcome;
  host.whileCancellable("Wait one Moment, SWAT Running", [&](const CancelSource* cancel) {
    outcome = processes.run(request, cancel);
  });
  if (!outcome.started && !outcome.cancelled)
    host.message("ERROR : Unable to start " + request.program);
  return outcome;
}

std::string incompleteRunText(const ProcessOutcome& model) {
  std::string text = std::string(kIncompleteRunMessage) + "\n\nThe model " + model.describe() + ".";
  const std::string said = lastLines(model.errorText, 8, 2000);
  if (!said.empty()) text += "\nIts error output ends:\n" + said;
  return text;
}

std::string modelProgram(const Session& session) {
  return session.modelOverride.empty() ? session.inBin("swat2000.exe") : session.modelOverride;
}

RunResult runswat(Session& session, Host& host, ProcessControl& processes,
                  const std::string& reportPath, Clock& clock) {
  RunResult result;
  const ToolOptions& opt = session.options;

  if (opt.integrityCheckOn) result.integrity = checkintegrity(session, host);

  // The input checks run whatever the integrity check found.
  if (opt.inputChecksOn) result.checks = checkentries(session.plan, host);

  // Both guards ran and told the planner themselves; the run adds no message.
  if (result.integrity != 0 || result.checks != 0) return result;

  return runModelAndReport(session, host, processes,
                           reportPath.empty() ? session.inWork("output.txt") : reportPath, true,
                           clock);
}

RunResult runModelAndReport(Session& session, Host& host, ProcessControl& processes,
                            const std::string& reportPath, bool showStatus, Clock& clock) {
  RunResult result;
  auto folderFailed = [&](const std::string& error) {
    host.message("The working folder cannot be prepared: " + error +
                     ". The run is stopped before the model.",
                 Icon::Critical);
    result.workFolderFailed = true;
    return result;
  };
  // A working folder of its own must exist before it can be locked.
  std::error_code ec;
  if (!session.workDir.empty() && !std::filesystem::is_directory(session.workDir, ec) &&
      !std::filesystem::create_directories(session.workDir, ec))
    return folderFailed(session.workDir + " cannot be created");
  // From the first write to the last read of the model's output, the working
  // folder (bin unless the session names another) is ours.
  BinLock lock;
  if (!lock.acquire(session.work(), host)) {
    result.cancelled = true;
    if (showStatus) host.setStatus("Run cancelled");
    return result;
  }
  std::string error;
  if (!session.workDir.empty() && !prepareWorkFolder(session, session.workDir, &error))
    return folderFailed(error);

  // Neither the model's output nor a report or table of an earlier run may
  // remain to pass for this run's when it does not finish.
  std::vector<std::string> earlier;
  for (const char* name : kModelOutputs) earlier.push_back(session.inWork(name));
  earlier.push_back(reportPath);
  earlier.push_back(monthlyTablePath(session));
  for (const std::string& path : earlier) {
    if (removeEarlierFile(path)) continue;
    host.message(
        "The earlier file " + path + " cannot be removed. The run is stopped before the model.",
        Icon::Critical);
    result.earlierFileStuck = true;
    return result;
  }

  // A writer that stopped the run has told the planner why; no model, no report.
  if (!writeModelInputs(session, host, clock, result.record, showStatus)) {
    result.writersFailed = true;
    return result;
  }

  if (showStatus) host.setStatus("Wait one Moment, SWAT Running");
  ProcessRequest request{modelProgram(session), {}, session.work(), std::nullopt};
  if (session.modelTimeLimit > 0) request.timeLimit = std::chrono::seconds(session.modelTimeLimit);
  result.model = runOrTellUnableToStart(host, processes, request);
  result.modelStarted = result.model.started;
  if (showStatus) host.setStatus("Run Complete");

  // Whatever a failed model left is not this plan's result.
  if (!result.model.succeeded()) {
    host.message(incompleteRunText(result.model));
    result.incompleteRun = true;
    return result;
  }

  // Still under the lock: the report reads the model's output in the working folder.
  result.reportWritten =
      session.options.highDetailOutput
          ? detailedreport(session, host, clock, result.record, reportPath, &result.figures)
          : summaryreport(session, host, clock, result.record, reportPath, &result.figures);
  result.incompleteRun = result.figures.incompleteRun;
  return result;
}

}  // namespace zel
