#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "core/app/runrecord.h"
#include "core/app/session.h"
#include "core/base/clock.h"
#include "core/base/host.h"
#include "core/platform/processcontrol.h"
#include "core/platform/systemclock.h"
#include "core/run/batchlist.h"

namespace zel {

class CancelSource;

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
  FileNotWritten,   // the report or the error file could not be written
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

  int skipped = 0;          // plans left alone: their output is newer (resume)
  int integrityFailed = 0;  // plans stopped by the integrity check
  int incompleteRuns = 0;   // plans whose model run left no usable output
  int notRun = 0;           // plans of the list not reached: the batch was stopped
  int filesNotWritten = 0;  // plans whose report or error file could not be written
  // Plans that were run and left no file at all (integrity, writers, an
  // incomplete model run, a working folder that could not be prepared, a
  // file that could not be written).
  int noOutput = 0;
  // The curve number of the last plan, in list order, whose run chose one;
  // empty when none did.
  std::string curveNumberText;
};

// How a batch goes about its list. The defaults are the options window's
// batch: the whole folder, one plan after another in bin.
struct BatchSettings {
  // Plans run at once. 1: one after another in bin. More: each running plan
  // in a working folder of its own, the results taken in list order, so that
  // every file, message and progress step is the one-at-a-time batch's.
  int jobs = 1;
  // Skip a plan whose output file is newer than the plan file.
  bool resume = false;
  // Only the shard-th of shards equal parts of the sorted list of plan files
  // (then only plan files are listed and counted).
  int shard = 1;
  int shards = 1;
  // At most this many names are listed; 0: all.
  std::size_t listLimit = kBatchListLimit;
  // The folder the working folders go in (jobs > 1), or the folder a single
  // job runs in instead of bin. Empty: a fresh temporary folder for jobs > 1, bin for one.
  std::string workDir;
  // Asked between plans; true: start no further plan, finish those running.
  std::function<bool()> stopRequested;
  // Once cancelled (from any thread or a signal handler), the running models
  // are ended at once and no further plan starts. Null: none.
  const CancelSource* cancel = nullptr;
};

// The number of plans to run at once by default: the processors of the machine.
int defaultBatchJobs();

// Reads "K/N" (1 ≤ K ≤ N). False when the text is no such pair.
bool parseShard(const std::string& text, int* shard, int* shards);

// The names a batch with these settings goes through, in order, from the
// folder's listing: every listed name, or the plan files of one shard.
std::vector<std::string> batchSelection(const FolderListing& listing,
                                        const BatchSettings& settings);

// "Processing file n of count".
std::string batchProgressText(int n, int count);

// The first line of an error file: "One or more imputs contain an error "
// with the short date, two blanks and the short time.
std::string batchErrorLine(const Stamp& stamp);

// Runs the plan now held by the session and writes its report (or its error
// file) at outputPath. The input checks always run, whatever FC says. clock
// stamps the files; *record gets what the run found (its curve number).
BatchPlanOutcome runbatchplan(Session& session, Host& host, ProcessControl& processes,
                              const std::string& outputPath, Clock& clock = systemClock(),
                              RunRecord* record = nullptr);

// Loads the plan file at path with the batch loader and runs it; a file that
// is no readable plan gets an error file naming the problem.
BatchPlanOutcome runbatchfile(Session& session, Host& host, ProcessControl& processes,
                              const std::string& path, Clock& clock = systemClock(),
                              RunRecord* record = nullptr);

// Runs the names of a folder as the settings say; runfolder is this with the
// default settings.
BatchResult runbatch(Session& session, Host& host, ProcessControl& processes,
                     const std::string& folder, const BatchSettings& settings,
                     const BatchProgress& progress = {}, Clock& clock = systemClock());

// Runs every plan file of folder, each reported beside itself, then tells
// "Batch Run Complete" (not after a cancelled batch: progress said stop, or
// the wait for another run on bin was given up).
BatchResult runfolder(Session& session, Host& host, ProcessControl& processes,
                      const std::string& folder, const BatchProgress& progress = {},
                      Clock& clock = systemClock());

// The Batch Run command: the chosen file names the folder. Nothing when the
// planner cancels the dialog.
std::optional<BatchResult> batchcommand(Session& session, Host& host, ProcessControl& processes,
                                        const BatchProgress& progress = {},
                                        const BatchSettings& settings = {},
                                        Clock& clock = systemClock());

}  // namespace zel
