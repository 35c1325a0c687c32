#include "support/batchfolder.h"

#include <algorithm>

#include "core/app/planfile.h"
#include "core/base/textfile.h"
#include "support/modeloutput.h"

namespace zel::test {

Plan batchPlan(const std::string& owner) {
  Plan p;
  p.Owner = owner;
  p.planmaker = "Pat Planner";
  p.mydate = "03/01/2026";
  p.Area = "40";
  p.slope = "3";
  p.SL = "200";
  p.Soil = "BaB  BATES";
  p.Forage = "Cool";
  p.STP = "120";
  p.MINF = "1500";
  p.YG = "3";
  p.months[0] = MonthRow{1, "1.5", "100", "50", "30", "20"};
  return p;
}

void writePlanFile(const std::string& path, const Plan& plan) {
  writeTextFile(path, planFileLines(plan, "Ready"));
}

void writeVersion1PlanFile(const std::string& path, const Plan& plan) {
  auto lines = planFileLines(plan, "Ready");
  lines[10] = "1";
  lines.pop_back();
  writeTextFile(path, lines);
}

std::string writeStagedModel(const TempAppDir& app) {
  app.write("staged/basins.sbs",
            sbsFile(simulatedYears(kFewestYears, SbsRow{1, 25.4, 2.54, 1, 0.5, 0.25, 0.125, 4})));
  app.write("staged/output.std", outputStd("   6.0"));
  const std::string staged = app.file("staged");
  writeScript(app.file("model"), "cp '" + staged + "/basins.sbs' '" + staged +
                                     "/output.std' . && echo run >> '" +
                                     app.file("model-runs.log") + "'");
  return app.file("model");
}

int stagedModelRuns(const TempAppDir& app) {
  const std::string log = app.read("model-runs.log");
  return static_cast<int>(std::count(log.begin(), log.end(), '\n'));
}

}  // namespace zel::test
