// Many plans: prints figures, asserts nothing.
//
//   1. A batch of 200 plans with the real model, one at a time and two at
//      once: plans per second and their ratio (integrity check off and on).
//   2. Batches of 1,000 and 10,000 plans with a stand-in model that only
//      copies prepared output: the peak memory of the process running each.
//   3. max-litter on the example plan north-pasture: model runs and wall time.
//
// bench_scale [plans for part 2, default 10000] [batch|memory|litter]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>
// Written by the build from the staged CHK.
#include <zel_shipped_chk.h>

#include "core/app/planfile.h"
#include "core/app/session.h"
#include "core/platform/process.h"
#include "core/run/batchrun.h"
#include "core/run/sweep.h"
#include "stagedplans.h"
#include "support/batchfolder.h"
#include "support/modeloutput.h"
#include "support/tempdir.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Shows nothing, answers No, and keeps a fixed clock.
class QuietHost : public zel::Host {
 public:
  int boxes = 0;
  zel::Reply message(const std::string&, zel::Icon, zel::Buttons buttons,
                     const std::string&) override {
    ++boxes;
    return buttons == zel::Buttons::YesNo ? zel::Reply::No : zel::Reply::Ok;
  }
  void setStatus(const std::string& text) override { status_ = text; }
  std::string status() const override { return status_; }
  std::optional<std::string> chooseFile(zel::FileDialogMode, const std::string&, const std::string&,
                                        const std::string&, const std::string&) override {
    return std::nullopt;
  }
  bool waitUntil(const std::function<bool()>& ready, const std::string&) override {
    return ready();
  }

 private:
  std::string status_ = "Ready";
};

double since(Clock::time_point t0) {
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

zel::BatchResult runBatch(zel::Session& session, const std::string& folder, int jobs,
                          double* seconds) {
  QuietHost host;
  zel::BatchSettings settings;
  settings.jobs = jobs;
  settings.listLimit = 0;
  const auto t0 = Clock::now();
  zel::BatchResult r = zel::runbatch(session, host, zel::systemProcesses(), folder, settings);
  *seconds = since(t0);
  return r;
}

void realModelBatch() {
  constexpr int kPlans = 200;
  zel::test::TempAppDir app;
  zel::bench::copyStagedInstallation(ZEL_STAGED_APPDIR, app, false);
  zel::test::TempDir folder;
  zel::bench::writeVariedPlans(ZEL_STAGED_APPDIR, folder.path(), kPlans);
  std::printf("Batch of %d plans, real model (%u processors):\n", kPlans,
              std::thread::hardware_concurrency());
  for (int tp : {0, 1}) {
    double rate[3] = {};
    for (int jobs : {1, 2}) {
      zel::Session session;
      session.appDir = app.path();
      session.options.integrityCheckOn = tp;
      session.expectedListChecksum = zel::kShippedListChecksum;
      session.plan.ALLP = "2";
      double seconds = 0;
      const zel::BatchResult r = runBatch(session, folder.path(), jobs, &seconds);
      rate[jobs] = r.plans / seconds;
      std::printf("  integrity %-3s --jobs %d: %6.1f plans/s  (%d reports, %.2f s)\n",
                  tp ? "on" : "off", jobs, rate[jobs], r.reports, seconds);
    }
    std::printf("  integrity %-3s ratio jobs 2 / jobs 1: %.2f\n", tp ? "on" : "off",
                rate[2] / rate[1]);
  }
}

// The peak memory of a child process that runs a batch of count plans.
long peakKilobytes(int count) {
  zel::test::TempAppDir app;
  zel::bench::copyStagedInstallation(ZEL_STAGED_APPDIR, app, false);
  zel::test::TempDir folder;
  zel::bench::writeVariedPlans(ZEL_STAGED_APPDIR, folder.path(), count);
  // The stand-in model is this program under another name.
  fs::create_symlink(fs::read_symlink("/proc/self/exe"), app.file("stand-in-model"));
  app.write("staged/basins.sbs",
            zel::test::sbsFile(zel::test::simulatedYears(
                16, zel::test::SbsRow{1, 25.4, 2.54, 1, 0.5, 0.25, 0.125, 4})));
  ::setenv("ZEL_BENCH_STAGED", app.file("staged").c_str(), 1);
  double seconds = 0;
  const pid_t pid = ::fork();
  if (pid == 0) {
    zel::Session session;
    session.appDir = app.path();
    session.options.integrityCheckOn = 0;
    session.modelOverride = app.file("stand-in-model");
    const zel::BatchResult r = runBatch(session, folder.path(), 2, &seconds);
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    std::printf("  %6d plans: %6.1f plans/s, %d reports, peak memory %ld KB\n", count,
                r.plans / seconds, r.reports, u.ru_maxrss);
    std::fflush(stdout);
    ::_exit(r.reports == count ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void maxLitterRuns() {
  zel::test::TempAppDir app;
  zel::bench::copyStagedInstallation(ZEL_STAGED_APPDIR, app, false);
  std::printf("max-litter on north-pasture, allocation 2, real model:\n");
  for (int jobs : {1, 2}) {
    for (int month : {0, 4}) {
      zel::Session session;
      session.appDir = app.path();
      session.options.integrityCheckOn = 0;
      session.plan = zel::bench::stagedPlan(ZEL_STAGED_APPDIR, "north-pasture");
      session.plan.ALLP = "2";
      QuietHost host;
      const auto t0 = Clock::now();
      const zel::MaxLitter m = zel::maxLitter(session, month, jobs);
      std::printf("  --jobs %d%s: rate %d lb/acre, %d model runs, %.3f s\n", jobs,
                  month ? " --month 4" : "          ", m.rate, m.runs, since(t0));
    }
  }
}

// As the stand-in model: copies the prepared output named by
// ZEL_BENCH_STAGED into the current folder.
int standInModel() {
  const char* staged = std::getenv("ZEL_BENCH_STAGED");
  if (!staged) return 1;
  std::error_code ec;
  fs::copy_file(fs::path(staged) / "basins.sbs", "basins.sbs", fs::copy_options::overwrite_existing,
                ec);
  return ec ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (fs::path(argv[0]).filename() == "stand-in-model") return standInModel();
  const int many = argc > 1 ? std::atoi(argv[1]) : 10000;
  // A second argument names the one part to run: batch, memory or litter.
  const std::string only = argc > 2 ? argv[2] : "";
  if (only.empty() || only == "batch") realModelBatch();
  if (only.empty() || only == "memory") {
    std::printf("Batches with a stand-in model, --jobs 2, peak memory of the whole process:\n");
    std::fflush(stdout);
    peakKilobytes(1000);
    peakKilobytes(many);
  }
  if (only.empty() || only == "litter") maxLitterRuns();
  return 0;
}
