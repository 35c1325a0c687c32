#pragma once

#include "cli/commands.h"

namespace zel::cli {

// associate: what the about window's "Associate .zel files with ZEL
// Calculator 2.0" does, for the current user; prints the desktop entry that
// now opens plan files.
int associateCommand(const CliArgs& args, Session& session, ConsoleHost& host);

}  // namespace zel::cli
