// Whole-process timing of the model program: a 16-year run started as the
// run pipeline starts it (no arguments, in its folder), repeated, with the
// wall time of each run printed as figures. Uses the staged installation
// data when they are there, else the model tests' fixtures.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

#include "modelfolder.h"
#include "support/tempdir.h"

extern char** environ;

namespace {

double runOnce(const std::string& program, const std::string& folder) {
  auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(127);
    char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};
    execve(program.c_str(), argv, environ);
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::chrono::duration<double, std::milli>(end - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
  zel::test::TempDir dir;
  swat::test::FieldPlan plan;
  plan.hayMonths = {6, 8};
  std::string source = "installation data";
  if (auto why = swat::test::copyInstallationData(ZEL_TEST_APPDIR, dir.path())) {
    source = "test fixtures (" + *why + ")";
    swat::test::writeFixtureData(dir.path(), 16);
  }
  swat::test::writeFieldFiles(dir.path(), plan);

  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    double ms = runOnce(ZEL_MODEL_EXE, dir.path());
    if (ms < 0) {
      std::fprintf(stderr, "model run failed\n");
      return 1;
    }
    times.push_back(ms);
  }
  std::sort(times.begin(), times.end());
  double mean =
      std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
  std::printf("swat2000.exe, 16-year run on %s, %d runs\n", source.c_str(), runs);
  std::printf("wall time per run [ms]: min %.2f  median %.2f  mean %.2f  max %.2f\n", times.front(),
              times[times.size() / 2], mean, times.back());
  return 0;
}
