#include "cli/commands/write.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/app/planfile.h"
#include "core/app/session.h"
#include "core/platform/systemclock.h"
#include "core/run/binlock.h"
#include "core/run/workfolder.h"
#include "core/swatin/writeinputs.h"

namespace zel::cli {

int writeCommand(const CliArgs& args, Session& session, ConsoleHost& console) {
  Host& host = console;
  if (args.args.size() != 1) {
    std::fprintf(stderr, "zel-cli: write needs one PLAN\n\n%s", kUsage);
    return kUsageError;
  }
  if (!loadplan(session, host, args.args[0])) return kPlanFailed;
  // Another program may be running the model in this folder; do not write under it.
  std::error_code ec;
  if (!session.workDir.empty()) std::filesystem::create_directories(session.workDir, ec);
  BinLock lock;
  if (!lock.acquire(session.work(), host)) {
    host.message("The folder " + session.work() + " cannot be used.", Icon::Critical);
    return kPlanFailed;
  }
  std::string error;
  if (!session.workDir.empty() && !prepareWorkFolder(session, session.workDir, &error)) {
    host.message("The working folder cannot be prepared: " + error, Icon::Critical);
    return kPlanFailed;
  }
  RunRecord record;
  if (!writeModelInputs(session, host, systemClock(), record, true)) return kPlanFailed;
  std::printf("CN2: %s\n", record.curveNumberText.c_str());
  printOptionsInForce(args);
  return kDone;
}

}  // namespace zel::cli
