#pragma once

// Runs the staged zel-cli (ZEL_CLI, set for the zel-cli tests); used only by tests/cli.

#include <string>

#include "support/runprogram.h"

namespace zel::test {

struct CliResult {
  int status = -1;
  std::string out;  // stdout
  std::string err;  // stderr
};

using CliRun = CliResult;

// args are pasted into the command line as they stand (quote them yourself).
inline CliResult runCliCaptured(const std::string& args) {
  CliResult r;
  r.status = runProgram(std::string(ZEL_CLI) + " " + args, &r.out, &r.err);
  return r;
}

// Its exit status, and what it printed on stdout and stderr in *out and *err when given.
inline int runCli(const std::string& args, std::string* out = nullptr, std::string* err = nullptr) {
  return runProgram(std::string(ZEL_CLI) + " " + args, out, err);
}

// What zel-cli prints when result-changing developer options are in force
// (list: the options as typed): a warning first on stderr, a record on stdout.
inline std::string developerWarning(const std::string& list) {
  return "warning: developer options in force, results are not the program's own: " + list + "\n";
}
inline std::string developerRecord(const std::string& list) {
  return "Developer options: " + list + "\n";
}

}  // namespace zel::test
