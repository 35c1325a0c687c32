#include "commands/batch.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/processcontrol.h"
#include "tools/batchrun.h"

namespace zel::cli {

int batchCommand(const CliArgs& args, Session& session, ConsoleHost& console) {
  if (args.args.size() != 1) {
    std::fprintf(stderr, "zel-cli: batch needs exactly one FOLDER\n\n%s", kUsage);
    return kUsageError;
  }
  std::error_code ec;
  const std::string folder = std::filesystem::absolute(args.args.front(), ec).string();
  if (ec || !std::filesystem::is_directory(folder, ec)) {
    std::fprintf(stderr, "error: %s is not a folder\n", args.args.front().c_str());
    return kPlanFailed;
  }
  BatchProgress progress;
  // After a Ctrl-C no further plan starts.
  progress.starting = [](int, int, const std::string&) { return !ConsoleHost::interrupted(); };
  progress.finished = [](int n, int count) {
    std::printf("%s\n", batchProgressText(n, count).c_str());
    std::fflush(stdout);
  };
  // Its boxes (and the closing one) go to stderr as message lines.
  PosixProcessControl processes;
  const BatchResult result = runfolder(session, console, processes, folder, progress);
  if (!result.folderRead) return kPlanFailed;
  if (ConsoleHost::interrupted()) {
    std::fprintf(stderr, "error: the batch was interrupted\n");
    return kIncompleteRun;
  }
  std::printf("%s\n", kBatchCompleteText);
  printOptionsInForce(args);
  return kDone;
}

}  // namespace zel::cli
