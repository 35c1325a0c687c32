#pragma once

#include <string>

namespace zel::test {

// Runs a shell command line and waits for it. Returns its exit status; its
// standard output and error are put in *out and *err when given.
int runProgram(const std::string& commandLine, std::string* out = nullptr,
               std::string* err = nullptr);

}  // namespace zel::test
