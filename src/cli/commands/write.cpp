#include "commands/write.h"

#include <cstdio>

#include "app/binlock.h"
#include "app/planfile.h"
#include "swatin/writeinputs.h"

namespace zel::cli {

int writeCommand(const CliArgs& args, Session& session, ConsoleHost& console) {
  Host& host = console;
  if (args.args.size() != 1) {
    std::fprintf(stderr, "zel-cli: write needs one PLAN\n\n%s", kUsage);
    return kUsageError;
  }
  if (!loadplan(session, host, args.args[0])) return kPlanFailed;
  // Another program may be running the model in this bin; do not write under it.
  BinLock lock;
  if (!lock.acquire(session.bin(), host)) {
    host.message("The folder " + session.bin() + " cannot be used.", Icon::Critical);
    return kPlanFailed;
  }
  if (!writeModelInputs(session, host, true)) return kPlanFailed;
  std::printf("CN2: %s\n", session.myhide.c_str());
  printOptionsInForce(args);
  return kDone;
}

}  // namespace zel::cli
