#pragma once

#include <optional>
#include <string>

#include "core/base/plan.h"

namespace zel {

// The application's state from start-up to the end: the folder it runs from,
// the one plan, the one set of options, and how runs are made. What a run
// finds goes into its own RunRecord (core/app/runrecord.h), not here.
struct Session {
  std::string appDir;  // no trailing "/"
  Plan plan;
  ToolOptions options;
  // The checksum text of the CHK this installation ships, which the
  // integrity check expects: zel and zel-cli hand in the one their build
  // wrote; empty: no list passes.
  std::string expectedListChecksum;
  // An allocation that every plan loaded is judged against, whatever its
  // file carries on line 14 (zel-cli --allocation); none: the file's.
  std::optional<std::string> allocationGiven;
  // A model program to start instead of bin/swat2000.exe (zel-cli --model).
  std::string modelOverride;
  // Seconds the model may run before it is ended (zel-cli --timeout); 0: no limit.
  int modelTimeLimit = 0;
  // The folder a run writes the model's inputs to, starts the model in and
  // reads its output from; empty: bin. Installed data is still read from bin
  // and soils, so several runs of one installation can work side by side.
  std::string workDir;

  std::string bin() const { return appDir + "/bin"; }
  std::string soils() const { return appDir + "/soils"; }
  std::string plans() const { return appDir + "/plans"; }
  std::string inBin(const std::string& name) const { return bin() + "/" + name; }
  std::string work() const { return workDir.empty() ? bin() : workDir; }
  std::string inWork(const std::string& name) const { return work() + "/" + name; }
};

// The folder of the running program.
std::string runningProgramDir();

}  // namespace zel
