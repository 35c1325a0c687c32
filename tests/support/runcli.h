#pragma once

// Runs the staged zel-cli; for the zel-cli tests only (ZEL_CLI names the program).

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "support/tempdir.h"

namespace zel::test {

// Runs zel-cli with args (as the shell splits them). Its exit status; what it
// printed on stdout and stderr in *out and *err when given.
inline int runCli(const std::string& args, std::string* out = nullptr,
                  std::string* err = nullptr) {
  TempDir capture;
  const std::string errFile = capture.file("stderr.txt");
  std::string cmd = std::string(ZEL_CLI) + " " + args + " 2>" + errFile;
  FILE* p = ::popen(cmd.c_str(), "r");
  std::array<char, 4096> buf{};
  std::string text;
  while (std::fgets(buf.data(), buf.size(), p)) text += buf.data();
  int status = ::pclose(p);
  if (out) *out = text;
  if (err) *err = capture.read("stderr.txt");
  return WEXITSTATUS(status);
}

}  // namespace zel::test
