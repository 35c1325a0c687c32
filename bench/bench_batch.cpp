// A batch over a folder of 200 generated plans with the installed data and a
// stand-in model that only copies a year of prepared output into bin. Prints
// plans per second, the program's own milliseconds per plan (everything but
// the model's process) and the share of the time spent outside the model.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
// Written by the build from the staged CHK.
#include <zel_shipped_chk.h>

#include "core/app/planfile.h"
#include "core/app/session.h"
#include "core/base/choices.h"
#include "core/checks/formchecker.h"
#include "core/integrity/checkintegrity.h"
#include "core/platform/process.h"
#include "core/platform/processcontrol.h"
#include "core/results/summaryreport.h"
#include "core/run/batchrun.h"
#include "core/run/binlock.h"
#include "core/swatin/writeinputs.h"
#include "support/batchfolder.h"
#include "support/tempdir.h"

namespace {

constexpr int kPlans = 200;

using Clock = std::chrono::steady_clock;

// CPU seconds of this process alone (the model's processes not counted).
double cpuSeconds() {
  timespec t{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Answers every box with its default and times the model's process.
class TimingHost : public zel::Host {
 public:
  double modelSeconds = 0;
  int failures = 0;

  zel::Reply message(const std::string&, zel::Icon icon, zel::Buttons buttons,
                     const std::string&) override {
    if (icon == zel::Icon::Critical || icon == zel::Icon::None) ++failures;
    return buttons == zel::Buttons::YesNo ? zel::Reply::No : zel::Reply::Ok;
  }
  void setStatus(const std::string& text) override { status_ = text; }
  std::string status() const override { return status_; }
  std::optional<std::string> chooseFile(zel::FileDialogMode, const std::string&, const std::string&,
                                        const std::string&, const std::string&) override {
    return std::nullopt;
  }
  void whileCancellable(const std::string&,
                        const std::function<void(const zel::CancelSource*)>& work) override {
    const auto t0 = Clock::now();
    work(nullptr);
    modelSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
  }
  bool waitUntil(const std::function<bool()>& ready, const std::string&) override {
    return ready();
  }

 private:
  std::string status_ = "Ready";
};

// The staged installation (data and CHK) copied into a folder of its own, and
// a folder of plans that differ in owner, soil, forage, STP and management.
struct BatchFolder {
  zel::test::TempAppDir app;
  zel::test::TempDir plans;
  zel::Session session;

  explicit BatchFolder(bool failingChecks) {
    namespace fs = std::filesystem;
    const fs::path staged = ZEL_STAGED_APPDIR;
    for (const char* dir : {"bin", "soils"})
      fs::copy(staged / dir, app.file(dir),
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::copy_file(staged / "CHK", app.file("CHK"));
    session.appDir = app.path();
    session.expectedListChecksum = zel::kShippedListChecksum;
    session.modelOverride = zel::test::writeStagedModel(app);
    session.plan.ALLP = "2";
    const char* forages[] = {"Warm", "Cool", "Mixed"};
    for (int i = 0; i < kPlans; ++i) {
      zel::Plan p = zel::test::batchPlan(failingChecks ? "" : "Owner " + std::to_string(i));
      p.Soil = std::string(zel::kSoilItems[static_cast<std::size_t>(4 + i % 60)]);
      p.Forage = forages[i % 3];
      p.STP = std::to_string(20 + i % 300);
      for (std::size_t m = 0; m < 12; ++m)
        p.months[m] = zel::MonthRow{m == 5 ? 1 : 0,
                                    "0." + std::to_string(1 + (i + m) % 9),
                                    std::to_string((i * 7 + m) % 90),
                                    "40",
                                    "30",
                                    "10"};
      char name[32];
      std::snprintf(name, sizeof name, "plan%03d.zel", i);
      zel::test::writePlanFile(plans.file(name), p);
    }
  }
};

void BM_Batch(benchmark::State& state, bool failingChecks, int tp, int highout) {
  BatchFolder folder(failingChecks);
  folder.session.options.integrityCheckOn = tp;
  folder.session.options.highDetailOutput = highout;
  TimingHost host;
  double total = 0;
  double cpu = 0;
  int plans = 0;
  int reports = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    const double c0 = cpuSeconds();
    zel::PosixProcessControl processes;
    const zel::BatchResult r = zel::runfolder(folder.session, host, processes, folder.plans.path());
    const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    cpu += cpuSeconds() - c0;
    total += seconds;
    plans += r.plans;
    reports += r.reports;
    state.SetIterationTime(seconds);
  }
  const double model = host.modelSeconds;
  state.counters["plans_per_s"] = plans / total;
  state.counters["own_ms_per_plan"] = (total - model) / plans * 1e3;
  state.counters["own_cpu_ms_per_plan"] = cpu / plans * 1e3;
  state.counters["share_outside_model"] = (total - model) / total;
  state.counters["reports"] =
      static_cast<double>(reports) / static_cast<double>(state.iterations());
  state.counters["boxes"] = host.failures;
}

// One plan's steps on their own, to see where the time outside the model goes.
void BM_Step(benchmark::State& state, int step) {
  BatchFolder folder(false);
  zel::Session& s = folder.session;
  TimingHost host;
  const std::string plan = folder.plans.file("plan007.zel");
  const std::string out = folder.plans.file("plan007.out");
  zel::loadBatchPlan(s, plan, nullptr);
  zel::RunRecord record;
  zel::writeModelInputs(s, host, zel::systemClock(), record, false);
  zel::runProgramAndWait(s.modelOverride, {}, s.bin());
  for (auto _ : state) {
    switch (step) {
      case 0: {
        zel::loadBatchPlan(s, plan, nullptr);
        benchmark::DoNotOptimize(zel::checkbatch(s.plan));
        zel::BinLock lock;
        lock.tryAcquire(s.bin());
        break;
      }
      case 1:
        benchmark::DoNotOptimize(zel::checkintegrity(s, host));
        break;
      case 2:
        benchmark::DoNotOptimize(zel::writeModelInputs(s, host, zel::systemClock(), record, false));
        break;
      case 3:
        benchmark::DoNotOptimize(zel::summaryreport(s, host, zel::systemClock(), record, out));
        break;
    }
  }
}

}  // namespace

BENCHMARK_CAPTURE(BM_Step, load_check_lock, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Step, integrity_check, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Step, model_inputs, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Step, summary_report, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Batch, reports_integrity_on, false, 1, 0)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_Batch, detailed_reports_integrity_on, false, 1, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_Batch, reports_integrity_off, false, 0, 0)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_Batch, error_files, true, 1, 0)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

BENCHMARK_MAIN();
