#include "cli/commands.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "cli/commands/associate.h"
#include "cli/commands/batch.h"
#include "cli/commands/check.h"
#include "cli/commands/compare.h"
#include "cli/commands/farm.h"
#include "cli/commands/integrity_commands.h"
#include "cli/commands/run.h"
#include "cli/commands/sweep.h"
#include "cli/commands/write.h"

namespace zel::cli {

// Each command lives in commands/<name>.cpp.
namespace {
const Command kCommands[] = {
    {"check", checkCommand},     {"write", writeCommand},     {"crc", runCrc},
    {"verify", runVerify},       {"checklist", runChecklist}, {"batch", batchCommand},
    {"run", runCommand},         {"sweep", sweepCommand},     {"max-litter", maxLitterCommand},
    {"compare", compareCommand}, {"farm", farmCommand},       {"associate", associateCommand},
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
  if (a.noCnSmooth) o.smoothCurveNumbers = false;
  if (a.detailed) o.highDetailOutput = true;
  if (a.noIntegrity) o.integrityCheckOn = false;
  if (a.noChecks) o.inputChecksOn = false;
  if (a.model) s.modelOverride = *a.model;
  if (a.workdir) {
    // Made absolute now: the model is started in it, the reports name it.
    std::error_code ec;
    auto dir = std::filesystem::absolute(*a.workdir, ec);
    s.workDir = ec ? *a.workdir : dir.lexically_normal().string();
    while (s.workDir.size() > 1 && s.workDir.back() == '/') s.workDir.pop_back();
  }
  // Given, the allocation stands for every plan loaded, whatever the file's line 14.
  if (a.allocation) {
    s.plan.ALLP = *a.allocation;
    s.allocationGiven = *a.allocation;
  }
}

std::string optionsInForce(const CliArgs& args) {
  std::string list;
  for (const auto& o : resultChangingOptions(args)) list += (list.empty() ? "" : " ") + o;
  return list;
}

void printOptionsInForce(const CliArgs& args) {
  const std::string list = optionsInForce(args);
  if (!list.empty()) std::printf("Developer options: %s\n", list.c_str());
}

}  // namespace zel::cli
