#pragma once

#include <string>

#include "core/app/runrecord.h"
#include "core/app/session.h"
#include "core/base/clock.h"
#include "core/base/host.h"
#include "core/platform/processcontrol.h"
#include "core/platform/systemclock.h"
#include "core/results/reportfigures.h"

namespace zel {

// Runs the program of the request and waits for it to end, which the planner
// can cancel; tells the planner when it cannot be started.
ProcessOutcome runOrTellUnableToStart(Host& host, ProcessControl& processes,
                                      const ProcessRequest& request);

// The incomplete-run message for a model that did not succeed, followed by
// how it ended and the last lines of its error output.
std::string incompleteRunText(const ProcessOutcome& model);

// What a run came to, for callers that report it (zel-cli's exit status).
struct RunResult {
  int integrity = 0;           // failures found by the integrity check
  int checks = 0;              // 1 when the input checks found an error
  bool writersFailed = false;  // a writer stopped the run before the model
  bool cancelled = false;      // the planner gave up waiting for another run
  bool modelStarted = false;
  bool reportWritten = false;
  bool incompleteRun = false;  // the model failed or left no usable output: no report
  ProcessOutcome model;        // how the model's run ended
  ReportFigures figures;       // of the report written
  RunRecord record;            // the run's curve number, soil group and report to show

  // The working folder could not be prepared: no writer, no model.
  bool workFolderFailed = false;
  // A file of an earlier run (the report, monthly.txt, the model's output)
  // could not be removed: no writer, no model.
  bool earlierFileStuck = false;
};

// The path of the model program: the override when one is set, else bin/swat2000.exe.
std::string modelProgram(const Session& session);

// The part of a run from taking the working folder to the report, which the batch repeats
// for each plan: writers, model, report. showStatus: the run's own status
// texts (the batch shows none). A model that does not succeed (cannot start,
// ends by a signal or with a status other than 0, is cancelled or reaches
// the session's time limit) is an incomplete run: no report. clock stamps
// the model's inputs and the report.
RunResult runModelAndReport(Session& session, Host& host, ProcessControl& processes,
                            const std::string& reportPath, bool showStatus, Clock& clock);

// The run of the RUN button. reportPath empty: output.txt in the working folder
// (bin/output.txt unless the session names another folder). A report the
// planner is to see comes back in record.reportToShow: the caller that starts
// programs opens it (openInTextEditor).
RunResult runswat(Session& session, Host& host, ProcessControl& processes,
                  const std::string& reportPath = {}, Clock& clock = systemClock());

}  // namespace zel
