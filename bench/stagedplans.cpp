#include "stagedplans.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/app/planfile.h"
#include "core/app/session.h"
#include "support/batchfolder.h"

namespace fs = std::filesystem;

namespace zel::bench {

void copyStagedInstallation(const std::string& staged, const test::TempAppDir& app,
                            bool withPlans) {
  const fs::path from = staged;
  for (const char* dir : {"bin", "soils", "plans"}) {
    if (!withPlans && std::string(dir) == "plans") continue;
    fs::copy(from / dir, app.file(dir),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
  fs::copy_file(from / "CHK", app.file("CHK"), fs::copy_options::overwrite_existing);
}

Plan stagedPlan(const std::string& staged, const std::string& name) {
  Session s;
  std::string error;
  if (!loadBatchPlan(s, staged + "/plans/" + name + ".zel", &error)) {
    std::fprintf(stderr, "cannot load %s: %s\n", name.c_str(), error.c_str());
    std::exit(1);
  }
  return s.plan;
}

void writeVariedPlans(const std::string& staged, const std::string& folder, int count) {
  const Plan shipped[] = {stagedPlan(staged, "north-pasture"), stagedPlan(staged, "hay-meadow"),
                          stagedPlan(staged, "over-allocation")};
  for (int i = 0; i < count; ++i) {
    Plan p = shipped[i % 3];
    p.STP = std::to_string(20 + i % 280);
    p.months[3].LP = std::to_string(i % 120);
    p.months[3].LN = std::to_string(i % 120);
    char name[32];
    std::snprintf(name, sizeof name, "/plan%05d.zel", i);
    test::writePlanFile(folder + name, p);
  }
}

}  // namespace zel::bench
