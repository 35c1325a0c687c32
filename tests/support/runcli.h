#pragma once

// Runs the staged zel-cli (ZEL_CLI, set for the zel-cli tests) as a shell
// command; used only by tests/cli.

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zel::test {

struct CliResult {
  int status = -1;
  std::string out;  // stdout
  std::string err;  // stderr
};

// args are pasted into the command line as they stand (quote them yourself).
inline CliResult runCliCaptured(const std::string& args) {
  std::string errPath = (std::filesystem::temp_directory_path() / "zel-cli-err-XXXXXX").string();
  int fd = ::mkstemp(errPath.data());
  if (fd >= 0) ::close(fd);
  const std::string cmd = std::string(ZEL_CLI) + " " + args + " 2>'" + errPath + "'";
  CliResult r;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  while (std::fgets(buf.data(), static_cast<int>(buf.size()), p)) r.out += buf.data();
  const int status = ::pclose(p);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(errPath, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  r.err = text.str();
  std::filesystem::remove(errPath);
  return r;
}

// Runs zel-cli with args; its exit status, and what it printed on stdout and
// stderr in *out and *err when given.
inline int runCli(const std::string& args, std::string* out = nullptr,
                  std::string* err = nullptr) {
  CliResult r = runCliCaptured(args);
  if (out) *out = r.out;
  if (err) *err = r.err;
  return r.status;
}

}  // namespace zel::test
