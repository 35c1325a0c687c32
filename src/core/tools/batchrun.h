#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/host.h"
#include "app/session.h"
#include "platform/processcontrol.h"

namespace zel {

inline constexpr const char* kBatchDialogTitle =
    "Select a .ZEL file in the directory you wish to process";
inline constexpr const char* kBatchCompleteText = "Batch Run Complete";

// What became of one plan of a batch.
enum class BatchPlanOutcome {
  ErrorFile,        // the batch checks (or the loader) found a problem: the two-line file
  IntegrityFailed,  // the integrity check failed: no file written
  WritersStopped,   // a writer stopped the run after its box: no file written
  Cancelled,        // the wait for another run on bin was given up: no file, the batch stops
  NoReport,         // the model ran but its output was incomplete: no report
  Reported,         // the report was written
};

// Hooks of whoever shows the batch's progress; both may be empty.
struct BatchProgress {
  // Before name n (counted from 1 among all listed names) is looked at.
  // False stops the batch here, after the plan before it has finished.
  std::function<bool(int n, int count, const std::string& name)> starting;
  // After name n, once its status text "Processing file n of count" is shown.
  std::function<void(int n, int count)> finished;
};

struct BatchResult {
  int count = 0;       // names listed
  int plans = 0;       // names run as plans
  int reports = 0;     // reports written
  int errorFiles = 0;  // two-line error files written
  bool cancelled = false;
  bool folderRead = true;  // false when the folder could not be listed
};

// "Processing file n of count".
std::string batchProgressText(int n, int count);

// The first line of an error file: "One or more imputs contain an error "
// with the short date, two blanks and the short time.
std::string batchErrorLine(const Stamp& stamp);

// Runs the plan now held by the session and writes its report (or its error
// file) at outputPath. The input checks always run, whatever FC says.
BatchPlanOutcome runbatchplan(Session& session, Host& host, ProcessControl& processes,
                              const std::string& outputPath);

// Runs every plan file of folder, each reported beside itself, then tells
// "Batch Run Complete" (not after a cancelled batch: progress said stop, or
// the wait for another run on bin was given up).
BatchResult runfolder(Session& session, Host& host, ProcessControl& processes,
                      const std::string& folder, const BatchProgress& progress = {});

// The Batch Run command: the chosen file names the folder. Nothing when the
// planner cancels the dialog.
std::optional<BatchResult> batchcommand(Session& session, Host& host, ProcessControl& processes,
                                        const BatchProgress& progress = {});

}  // namespace zel
