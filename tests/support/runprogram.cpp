#include "support/runprogram.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

#include "support/tempdir.h"

namespace zel::test {

int runProgram(const std::string& commandLine, std::string* out, std::string* err) {
  TempDir scratch;
  const std::string errFile = scratch.file("stderr");
  std::string cmd = commandLine + " 2>" + errFile;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return -1;
  std::array<char, 4096> buf{};
  std::string text;
  while (std::fgets(buf.data(), static_cast<int>(buf.size()), p)) text += buf.data();
  int status = ::pclose(p);
  if (out) *out = text;
  if (err) *err = scratch.read("stderr");
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace zel::test
