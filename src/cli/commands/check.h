#pragma once

#include "cli/cliargs.h"
#include "cli/consolehost.h"
#include "core/app/session.h"

namespace zel::cli {

// zel-cli check PLAN / check --batch PLAN.
int checkCommand(const CliArgs& args, Session& session, ConsoleHost& host);

}  // namespace zel::cli
