#pragma once

#include "app/session.h"
#include "cliargs.h"
#include "consolehost.h"

namespace zel::cli {

// zel-cli check PLAN / check --batch PLAN.
int checkCommand(const CliArgs& args, Session& session, ConsoleHost& host);

}  // namespace zel::cli
