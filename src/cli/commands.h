#pragma once

#include <string_view>

#include "app/session.h"
#include "cliargs.h"
#include "consolehost.h"

namespace zel::cli {

// Exit statuses of zel-cli.
enum Exit : int {
  kDone = 0,
  kFileError = 1,  // a file named on the command line could not be read or written
  kPlanFailed = 2,
  kIntegrityFailed = 3,
  kIncompleteRun = 4,
  kUsageError = 64,
  kInterrupted = 130,  // a batch stopped by Ctrl-C before its last plan
};

using CommandFn = int (*)(const CliArgs&, Session&, ConsoleHost&);

struct Command {
  std::string_view name;
  CommandFn run;
};

// The commands zel-cli knows; nothing when name is none of them.
const Command* findCommand(std::string_view name);

// Applies the settings options to the session's options and plan.
void applySettings(const CliArgs& args, Session& session);

}  // namespace zel::cli
