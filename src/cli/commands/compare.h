#pragma once

#include "cli/commands.h"

namespace zel::cli {

// zel-cli compare PLAN PLAN... [--json]: two to four plans run with the same
// options, each in a working folder of its own; their annual figures side by
// side and the inputs that differ.
int compareCommand(const CliArgs& args, Session& session, ConsoleHost& host);

}  // namespace zel::cli
