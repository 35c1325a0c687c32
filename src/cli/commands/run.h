#pragma once

#include "cli/commands.h"

namespace zel::cli {

// zel-cli run PLAN [--report PATH]: the whole run of the run button.
int runCommand(const CliArgs& args, Session& session, ConsoleHost& host);

}  // namespace zel::cli
