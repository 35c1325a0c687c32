#pragma once

#include "cli/commands.h"

namespace zel::cli {

// crc FILE...: the checksum text of each file, "TEXT  FILE" a line.
int runCrc(const CliArgs& args, Session& session, ConsoleHost& host);
// verify: the integrity check of the application folder, "failures: N".
int runVerify(const CliArgs& args, Session& session, ConsoleHost& host);
// checklist [--out PATH]: writes the checksum list, prints the path written.
int runChecklist(const CliArgs& args, Session& session, ConsoleHost& host);

}  // namespace zel::cli
