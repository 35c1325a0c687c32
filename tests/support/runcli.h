#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace zel::test {

// What the staged zel-cli did with one command line.
struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the staged zel-cli (ZEL_CLI) with args, through the shell.
inline CliRun runCliCaptured(const std::string& args) {
  char errPath[] = "/tmp/zelcli-err.XXXXXX";
  int fd = ::mkstemp(errPath);
  if (fd >= 0) ::close(fd);
  std::string cmd = std::string(ZEL_CLI) + " " + args + " 2>" + errPath;
  CliRun run;
  FILE* p = ::popen(cmd.c_str(), "r");
  std::array<char, 4096> buf{};
  while (std::fgets(buf.data(), buf.size(), p)) run.out += buf.data();
  int status = ::pclose(p);
  run.status = WEXITSTATUS(status);
  std::ifstream in(errPath);
  std::ostringstream ss;
  ss << in.rdbuf();
  run.err = ss.str();
  std::remove(errPath);
  return run;
}

inline int runCli(const std::string& args, std::string* out = nullptr) {
  CliRun run = runCliCaptured(args);
  if (out) *out = run.out;
  return run.status;
}

}  // namespace zel::test
