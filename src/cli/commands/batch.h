#pragma once

#include "cli/commands.h"

namespace zel::cli {

// zel-cli batch FOLDER: the batch run of the options window on FOLDER; prints
// "Processing file n of count" for each listed file, then "Batch Run Complete".
int batchCommand(const CliArgs& args, Session& session, ConsoleHost& console);

}  // namespace zel::cli
