#pragma once

#include "cli/commands.h"

namespace zel::cli {

// zel-cli write PLAN: the model's input files for PLAN, as a run writes them,
// without checks or model; prints "CN2: " and the curve-number text.
int writeCommand(const CliArgs& args, Session& session, ConsoleHost& console);

}  // namespace zel::cli
