// Reading 1,000 lines of model output and writing the report from them: the
// time a run adds to the model's own.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/app/session.h"
#include "core/platform/systemclock.h"
#include "core/results/detailedreport.h"
#include "core/results/summaryreport.h"
#include "support/modeloutput.h"

namespace {

// Answers every box with its default and starts nothing.
class QuietHost : public zel::Host {
 public:
  zel::Reply message(const std::string&, zel::Icon, zel::Buttons buttons,
                     const std::string&) override {
    return buttons == zel::Buttons::YesNo ? zel::Reply::No : zel::Reply::Ok;
  }
  void setStatus(const std::string&) override {}
  std::string status() const override { return {}; }
  std::optional<std::string> chooseFile(zel::FileDialogMode, const std::string&, const std::string&,
                                        const std::string&, const std::string&) override {
    return std::nullopt;
  }
  bool waitUntil(const std::function<bool()>&, const std::string&) override { return true; }
};

void write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// An application folder with 1,001 processed lines of model output (77 years).
struct AppFolder {
  std::string dir;
  zel::Session session;

  AppFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "zelbench.XXXXXX").string();
    dir = ::mkdtemp(tmpl.data());
    std::filesystem::create_directories(dir + "/bin");
    std::filesystem::create_directories(dir + "/soils");
    write(dir + "/soils/soilindex.txt", "BATES,B\r\n");
    write(dir + "/bin/output.std", zel::test::outputStd("   6.0"));
    auto rows =
        zel::test::simulatedYears(77, zel::test::SbsRow{1, 80.3, 12.1, 0.8, 0.31, 0.42, 0.17, 3.9});
    write(dir + "/bin/basins.sbs", zel::test::sbsFile(rows));
    session.appDir = dir;
    session.plan.Soil = "BaB  BATES";
    session.plan.ALLP = "2";
    for (auto& m : session.plan.months) m = zel::MonthRow{0, "1.2", "60", "40", "30", "10"};
  }
  ~AppFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

void BM_SummaryReport(benchmark::State& state) {
  AppFolder app;
  QuietHost host;
  for (auto _ : state) {
    zel::RunRecord record;
    bool written = zel::summaryreport(app.session, host, zel::systemClock(), record,
                                      app.session.inBin("output.txt"));
    benchmark::DoNotOptimize(written);
  }
  state.SetLabel("1000 model lines, per report");
}
BENCHMARK(BM_SummaryReport)->Unit(benchmark::kMillisecond);

void BM_DetailedReport(benchmark::State& state) {
  AppFolder app;
  QuietHost host;
  for (auto _ : state) {
    zel::RunRecord record;
    bool written = zel::detailedreport(app.session, host, zel::systemClock(), record,
                                       app.session.inBin("output.txt"));
    benchmark::DoNotOptimize(written);
  }
  state.SetLabel("1000 model lines and monthly.txt, per report");
}
BENCHMARK(BM_DetailedReport)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
