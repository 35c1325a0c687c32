#include <cstdio>

#include "cli/commands/integrity_commands.h"
#include "core/base/filecrc.h"

namespace zel::cli {

int runCrc(const CliArgs& args, Session&, ConsoleHost&) {
  if (args.args.empty()) {
    std::fprintf(stderr, "zel-cli: crc needs at least one FILE\n\n%s", kUsage);
    return kUsageError;
  }
  int status = kDone;
  for (const std::string& file : args.args) {
    auto crc = fileCrcText(file);
    if (!crc) {
      std::fprintf(stderr, "error: cannot read %s\n", file.c_str());
      status = kFileError;
      continue;
    }
    std::printf("%s  %s\n", crc->c_str(), file.c_str());
  }
  return status;
}

}  // namespace zel::cli
