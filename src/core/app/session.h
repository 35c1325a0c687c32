#pragma once

#include <string>

#include "app/plan.h"

namespace zel {

// The application's state from start-up to the end: the folder it runs from,
// the one plan, the one set of options, and the hidden curve-number note.
struct Session {
  std::string appDir;  // no trailing "/"
  Plan plan;
  ToolOptions options;
  std::string myhide = "Label46";
  // A model program to start instead of bin/swat2000.exe (zel-cli --model).
  std::string modelOverride;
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

// Makes folder ready to be a session's working folder: creates it when missing
// and copies into it the installed files the model reads that no writer
// writes (its databases). Copies, not links, so that nothing written in the
// working folder can reach the installation. False, with *error, when it
// cannot.
bool prepareWorkFolder(const Session& session, const std::string& folder,
                       std::string* error = nullptr);

// The folder of the running program.
std::string runningProgramDir();

}  // namespace zel
