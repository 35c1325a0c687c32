#pragma once

#include <string>

#include "app/host.h"
#include "app/session.h"
#include "results/reportfigures.h"

namespace zel {

// Starts the program at path in workingDir and waits for it to end; tells the
// planner when it cannot be started.
bool runandwait(Host& host, const std::string& path, const std::string& workingDir);

// What a run came to, for callers that report it (zel-cli's exit status).
struct RunResult {
  int integrity = 0;           // failures found by the integrity check
  int checks = 0;              // 1 when the input checks found an error
  bool writersFailed = false;  // a writer stopped the run before the model
  bool cancelled = false;      // the planner gave up waiting for another run
  bool modelStarted = false;
  bool reportWritten = false;
  bool incompleteRun = false;  // the model left no usable output: no report
  ReportFigures figures;       // of the report written

  // The working folder could not be prepared: no writer, no model.
  bool workFolderFailed = false;
};

// The path of the model program: the override when one is set, else bin/swat2000.exe.
std::string modelProgram(const Session& session);

// The part of a run from taking the working folder to the report, which the batch repeats
// for each plan: writers, model, report. showStatus: the run's own status
// texts (the batch shows none).
RunResult runmodelandreport(Session& session, Host& host, const std::string& reportPath,
                            bool showStatus);

// The run of the RUN button. reportPath empty: output.txt in the working folder
// (bin/output.txt unless the session names another folder).
RunResult runswat(Session& session, Host& host, const std::string& reportPath = {});

}  // namespace zel
