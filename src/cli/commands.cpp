#include "commands.h"

#include <filesystem>
#include <system_error>

#include "commands/associate.h"
#include "commands/batch.h"
#include "commands/check.h"
#include "commands/integrity_commands.h"
#include "commands/run.h"
#include "commands/sweep.h"
#include "commands/write.h"

namespace zel::cli {

// Each command lives in commands/<name>.cpp.
namespace {
const Command kCommands[] = {
    {"check", checkCommand}, {"write", writeCommand},     {"crc", runCrc},
    {"verify", runVerify},   {"checklist", runChecklist}, {"batch", batchCommand},
    {"run", runCommand},     {"sweep", sweepCommand},     {"max-litter", maxLitterCommand},
    {"associate", associateCommand},
};
}  // namespace

const Command* findCommand(std::string_view name) {
  for (const auto& c : kCommands)
    if (c.name == name) return &c;
  return nullptr;
}

void applySettings(const CliArgs& a, Session& s) {
  ToolOptions& o = s.options;
  if (a.dataset) o.SIMTYPE = *a.dataset;
  if (a.calibration) o.CalType = *a.calibration;
  if (a.cnOverride) o.cnoverride = *a.cnOverride;
  if (a.noCnSmooth) o.CNSmooth = 0;
  if (a.detailed) o.Highout = 1;
  if (a.noIntegrity) o.TP = 0;
  if (a.noChecks) o.FC = 0;
  if (a.model) s.modelOverride = *a.model;
  if (a.workdir) {
    // Made absolute now: the model is started in it, the reports name it.
    std::error_code ec;
    auto dir = std::filesystem::absolute(*a.workdir, ec);
    s.workDir = ec ? *a.workdir : dir.lexically_normal().string();
    while (s.workDir.size() > 1 && s.workDir.back() == '/') s.workDir.pop_back();
  }
  // Plan files do not carry the allocation; loading keeps this value.
  if (a.allocation) s.plan.ALLP = *a.allocation;
}

}  // namespace zel::cli
