#include "app/pipeline.h"

#include <filesystem>
#include <system_error>

#include "app/binlock.h"
#include "checks/formchecker.h"
#include "integrity/checkintegrity.h"
#include "results/detailedreport.h"
#include "results/summaryreport.h"
#include "swatin/writeinputs.h"

namespace zel {

bool runandwait(Host& host, const std::string& path, const std::string& workingDir) {
  if (host.runAndWait(path, workingDir)) return true;
  host.message("ERROR : Unable to start " + path);
  return false;
}

std::string modelProgram(const Session& session) {
  return session.modelOverride.empty() ? session.inBin("swat2000.exe") : session.modelOverride;
}

RunResult runswat(Session& session, Host& host, const std::string& reportPath) {
  RunResult result;
  const ToolOptions& opt = session.options;

  if (opt.TP == 1) result.integrity = checkintegrity(session, host);

  // The input checks run whatever the integrity check found.
  if (opt.FC == 1) result.checks = checkentries(session.plan, host);

  // Both guards ran and told the planner themselves; the run adds no message.
  if (result.integrity != 0 || result.checks != 0) return result;

  return runmodelandreport(session, host,
                           reportPath.empty() ? session.inWork("output.txt") : reportPath, true);
}

RunResult runmodelandreport(Session& session, Host& host, const std::string& reportPath,
                            bool showStatus) {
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

  // A writer that stopped the run has told the planner why; no model, no report.
  if (!writeModelInputs(session, host, showStatus)) {
    result.writersFailed = true;
    return result;
  }

  std::filesystem::remove(session.inWork("basins.sbs"), ec);

  if (showStatus) host.setStatus("Wait one Moment, SWAT Running");
  result.modelStarted = runandwait(host, modelProgram(session), session.work());
  if (showStatus) host.setStatus("Run Complete");

  // Still under the lock: the report reads the model's output in the working folder.
  result.reportWritten = session.options.Highout == 1
                             ? detailedreport(session, host, reportPath, &result.figures)
                             : summaryreport(session, host, reportPath, &result.figures);
  result.incompleteRun = result.figures.incompleteRun;
  return result;
}

}  // namespace zel
