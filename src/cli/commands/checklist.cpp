#include <cstdio>
#include <filesystem>

#include "cli/commands/integrity_commands.h"
#include "core/integrity/makechecklist.h"

namespace zel::cli {

int runChecklist(const CliArgs& args, Session& session, ConsoleHost&) {
  if (!args.args.empty()) {
    std::fprintf(stderr, "zel-cli: checklist takes no arguments but --out PATH\n\n%s", kUsage);
    return kUsageError;
  }
  std::string out;
  if (args.out) {
    std::error_code ec;
    out = std::filesystem::absolute(*args.out, ec).string();
    if (ec) out = *args.out;
  }
  ChecklistResult r = makechecklist(session, out);
  if (!r.written) {
    std::fprintf(stderr, "error: cannot write %s\n",
                 r.error.empty() ? r.path.c_str() : r.error.c_str());
    return kFileError;
  }
  if (r.overHundred())
    std::fprintf(stderr, "note: %zu files listed, more than the list's %zu lines\n", r.files,
                 kChecklistLines);
  std::printf("%s\n", r.path.c_str());
  return kDone;
}

}  // namespace zel::cli
