#pragma once

#include "commands.h"

namespace zel::cli {

// zel-cli sweep PLAN --vary NAME=V1,V2 [--vary …] [--csv]: runs every
// combination of the values and prints Total P, runoff and sediment of each.
int sweepCommand(const CliArgs& args, Session& session, ConsoleHost& host);

// zel-cli max-litter PLAN --allocation X [--month M]: the largest litter rate
// whose Total P stays within the allocation.
int maxLitterCommand(const CliArgs& args, Session& session, ConsoleHost& host);

}  // namespace zel::cli
