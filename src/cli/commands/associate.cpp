#include "cli/commands/associate.h"

#include <cstdio>

#include "core/about/association.h"

namespace zel::cli {

int associateCommand(const CliArgs& args, Session& session, ConsoleHost&) {
  if (!args.args.empty()) {
    std::fprintf(stderr, "zel-cli: associate takes no arguments\n\n%s", kUsage);
    return kUsageError;
  }
  // The same three values as the about window's button: the program started
  // is zel beside zel-cli.
  const std::string entry =
      associate(".zel", "ZEL File", session.appDir + "/zel", xdgRootsFromEnvironment());
  std::printf("%s\n", entry.c_str());
  return kDone;
}

}  // namespace zel::cli
