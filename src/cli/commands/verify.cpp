#include <cstdio>

#include "cli/commands/integrity_commands.h"
#include "core/integrity/checkintegrity.h"

namespace zel::cli {

int runVerify(const CliArgs& args, Session& session, ConsoleHost& host) {
  if (!args.args.empty()) {
    std::fprintf(stderr, "zel-cli: verify takes no arguments\n\n%s", kUsage);
    return kUsageError;
  }
  // The failure box goes to stderr through the host, before the count.
  int failures = checkintegrity(session, host);
  std::printf("failures: %d\n", failures);
  return failures > 0 ? kIntegrityFailed : kDone;
}

}  // namespace zel::cli
