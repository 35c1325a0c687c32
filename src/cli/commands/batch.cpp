#include "cli/commands/batch.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/base/numeric.h"
#include "core/platform/processcontrol.h"
#include "core/run/batchrun.h"

namespace zel::cli {
namespace {

// The progress line on a terminal: n of count, plans per second, time left.
// Written to stderr and redrawn in place; cleared before any other line.
class ProgressLine {
 public:
  ProgressLine() : shown_(::isatty(STDERR_FILENO) == 1), start_(Clock::now()) {}

  void clear() {
    if (drawn_) std::fputs("\r\033[K", stderr);
    drawn_ = false;
  }
  void draw(int n, int count) {
    if (!shown_) return;
    const auto now = Clock::now();
    if (n < count && now - last_ < std::chrono::milliseconds(100)) return;
    last_ = now;
    const double seconds = std::chrono::duration<double>(now - start_).count();
    const double rate = seconds > 0 ? n / seconds : 0;
    const int left = rate > 0 ? static_cast<int>((count - n) / rate + 0.5) : 0;
    std::fprintf(stderr, "\r\033[K%d of %d  %s plans/s  %d:%02d left", n, count,
                 plainNumber(static_cast<double>(static_cast<long>(rate * 10 + 0.5)) / 10).c_str(),
                 left / 60, left % 60);
    std::fflush(stderr);
    drawn_ = true;
  }

 private:
  using Clock = std::chrono::steady_clock;
  bool shown_;
  bool drawn_ = false;
  Clock::time_point start_;
  Clock::time_point last_{};
};

// The console host, with the progress line cleared before each message line.
class BatchConsole : public Host {
 public:
  BatchConsole(ConsoleHost& console, ProgressLine& line) : console_(console), line_(line) {}
  Reply message(const std::string& text, Icon icon, Buttons buttons,
                const std::string& title) override {
    line_.clear();
    return console_.message(text, icon, buttons, title);
  }
  void setStatus(const std::string& text) override { console_.setStatus(text); }
  std::string status() const override { return console_.status(); }
  std::optional<std::string> chooseFile(FileDialogMode mode, const std::string& title,
                                        const std::string& filterName, const std::string& pattern,
                                        const std::string& initialDir) override {
    return console_.chooseFile(mode, title, filterName, pattern, initialDir);
  }
  void whileCancellable(const std::string& waitingText,
                        const std::function<void(const CancelSource*)>& work) override {
    console_.whileCancellable(waitingText, work);
  }
  const CancelSource* stopSource() const override { return console_.stopSource(); }
  bool waitUntil(const std::function<bool()>& ready, const std::string& text) override {
    line_.clear();
    return console_.waitUntil(ready, text);
  }

 private:
  ConsoleHost& console_;
  ProgressLine& line_;
};

// The exit status of a batch: 0 when every plan run has its report; else the
// gravest reason a plan has none.
int batchStatus(const BatchResult& r) {
  if (r.cancelled) return kInterrupted;
  if (r.integrityFailed > 0) return kIntegrityFailed;
  // Reports that could not be written: the folder's fault, not the plans'.
  if (r.filesNotWritten > 0) return kFileError;
  if (r.incompleteRuns > 0) return kIncompleteRun;
  if (r.errorFiles > 0 || r.noOutput > 0) return kPlanFailed;
  return kDone;
}

}  // namespace

int batchCommand(const CliArgs& args, Session& session, ConsoleHost& console) {
  if (args.args.size() != 1) {
    std::fprintf(stderr, "zel-cli: batch needs exactly one FOLDER\n\n%s", kUsage);
    return kUsageError;
  }
  BatchSettings settings;
  settings.jobs = defaultBatchJobs();
  if (args.jobs) {
    auto jobs = wholeNumberOption(*args.jobs, 6);
    if (!jobs || *jobs < 1) {
      std::fprintf(stderr, "zel-cli: --jobs needs a number of 1 or more\n\n%s", kUsage);
      return kUsageError;
    }
    settings.jobs = *jobs;
  }
  if (args.shard && !parseShard(*args.shard, &settings.shard, &settings.shards)) {
    std::fprintf(stderr, "zel-cli: --shard needs K/N with 1 <= K <= N\n\n%s", kUsage);
    return kUsageError;
  }
  // A shard is a part of all the folder's plans, however many.
  if (args.shard) settings.listLimit = 0;
  if (args.limit) {
    auto limit = wholeNumberOption(*args.limit, 6);
    if (!limit) {
      std::fprintf(stderr, "zel-cli: --limit needs a number (0: no limit)\n\n%s", kUsage);
      return kUsageError;
    }
    settings.listLimit = static_cast<std::size_t>(*limit);
  }
  settings.resume = args.resume;
  settings.workDir = session.workDir;

  std::error_code ec;
  const std::string folder = std::filesystem::absolute(args.args.front(), ec).string();
  if (ec || !std::filesystem::is_directory(folder, ec)) {
    std::fprintf(stderr, "error: %s is not a folder\n", args.args.front().c_str());
    return kPlanFailed;
  }

  // Ctrl-C, TERM and HUP end the running models and start no other.
  settings.cancel = console.stopSource();
  ProgressLine line;
  BatchConsole host(console, line);
  BatchProgress progress;
  progress.finished = [&line](int n, int count) {
    line.clear();
    std::printf("%s\n", batchProgressText(n, count).c_str());
    std::fflush(stdout);
    line.draw(n, count);
  };
  // Its boxes (and the closing one) go to stderr as message lines.
  PosixProcessControl processes;
  const BatchResult result = runbatch(session, host, processes, folder, settings, progress);
  line.clear();
  if (ConsoleHost::interrupted())
    std::fprintf(stderr, "note: the batch was stopped by a signal; the running plans were ended\n");
  if (!result.folderRead) return kPlanFailed;
  if (!result.cancelled) std::printf("%s\n", kBatchCompleteText);
  std::printf("Reports written: %d, error files: %d, skipped: %d, incomplete: %d", result.reports,
              result.errorFiles, result.skipped, result.noOutput);
  if (result.filesNotWritten > 0) std::printf(", not written: %d", result.filesNotWritten);
  if (result.notRun > 0) std::printf(", not run: %d", result.notRun);
  std::printf("\n");
  printOptionsInForce(args);
  std::fflush(stdout);
  return batchStatus(result);
}

}  // namespace zel::cli
