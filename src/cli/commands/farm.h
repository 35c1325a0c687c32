#pragma once

#include "cli/commands.h"

namespace zel::cli {

// zel-cli farm --litter TONS [--per-ton N,P2O5] [--month M] PLAN=ALLOCATION...
// [--json], or zel-cli farm FILE: where the farm's litter goes, field by
// field, and how much must leave the farm.
int farmCommand(const CliArgs& args, Session& session, ConsoleHost& host);

}  // namespace zel::cli
