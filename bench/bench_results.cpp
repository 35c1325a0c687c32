// After the model ends: how long until the results panel and the charts are
// on the screen, and how a comparison of four plans compares with four
// single runs in a row. Prints its figures; runs offscreen unless a display
// is named in QT_QPA_PLATFORM.
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>
// Written by the build from the staged CHK.
#include <zel_shipped_chk.h>

#include "core/app/planfile.h"
#include "core/run/comparison.h"
#include "core/run/pipeline.h"
#include "gui/mymain.h"
#include "support/fakehost.h"
#include "support/fakelauncher.h"
#include "support/shippedcopy.h"
#include "support/tempdir.h"

namespace {

zel::ReportFigures sampleFigures(int k) {
  zel::ReportFigures f;
  f.hasTable = true;
  f.totalP = 0.5 + k * 0.01;
  f.allocation = 2;
  f.pct = (f.totalP - 2) / 2 * 100;
  for (std::size_t m = 0; m < 12; ++m) {
    f.monthTotalP[m] = 0.01 * static_cast<double>(m + 1 + k % 3);
    f.monthRunoff[m] = 0.1 * static_cast<double>(m % 5);
    f.monthSediment[m] = 0.001 * static_cast<double>(m % 4);
    f.monthForage[m] = 0.2 * static_cast<double>(m % 6);
  }
  return f;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void panelAndCharts() {
  zel::test::TempAppDir app;
  zel::Session session;
  session.appDir = app.path();
  session.plan.MINF = "1000";
  zel::test::FakeHost host;
  zel::test::FakeLauncher launcher;
  MyMain window(session, host, launcher);
  window.resize(1920, 1080);
  window.show();
  QApplication::processEvents();
  std::vector<double> ms;
  for (int k = 0; k < 40; ++k) {
    QElapsedTimer t;
    t.start();
    window.showFigures(sampleFigures(k));
    // Until the window has painted them.
    QApplication::processEvents();
    window.repaint();
    ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
  }
  std::printf(
      "results panel and charts shown after the model ends: median %.1f ms, max %.1f ms "
      "(%zu runs, target 100 ms)\n",
      median(ms), *std::max_element(ms.begin(), ms.end()), ms.size());
}

void comparisonAgainstSingleRuns() {
  zel::test::TempDir app;
  zel::test::copyShippedFiles(ZEL_STAGED_APPDIR, app);
  std::filesystem::create_directories(app.file("plans"));
  const std::vector<std::string> names = {"north-pasture.zel", "hay-meadow.zel",
                                          "over-allocation.zel", "north-pasture.zel"};
  zel::Session session;
  session.appDir = app.path();
  session.expectedListChecksum = zel::kShippedListChecksum;
  session.plan.ALLP = "2";
  zel::test::FakeHost host;
  std::vector<zel::ComparedPlan> plans;
  for (const auto& n : names)
    plans.push_back(zel::comparedPlanFromFile(std::string(ZEL_STAGED_APPDIR) + "/plans/" + n, "2"));

  // Alternated, five times each: the machine's load falls on both alike.
  std::vector<double> single, compared;
  std::vector<zel::ComparedPlan> done;
  for (int round = 0; round < 5; ++round) {
    QElapsedTimer t;
    t.start();
    for (const auto& p : plans) {
      zel::Session s = session;
      s.plan = p.plan;
      zel::runswat(s, host, zel::systemProcesses(), app.file("plans/single.txt"));
    }
    single.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    done = plans;
    t.restart();
    zel::runComparison(session, host, done);
    compared.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
  }
  int ok = 0;
  for (const auto& p : done) ok += p.ok() ? 1 : 0;
  std::printf(
      "four single runs in a row: median %.0f ms; comparison of the four: median %.0f ms "
      "(%d of 4 with figures, 5 rounds)\n",
      median(single), median(compared), ok);
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  panelAndCharts();
  comparisonAgainstSingleRuns();
  return 0;
}
