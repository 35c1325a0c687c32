#include "support_test_helpers.h"

#include <filesystem>

#include "model/inputs.h"

namespace swat::test {

RunFolder::RunFolder(DataSource source, const FieldPlan& plan, int fixtureYears) {
  if (source == DataSource::Fixtures) {
    writeFixtureData(dir.path(), fixtureYears);
  } else if (auto why = copyInstallationData(ZEL_TEST_APPDIR, dir.path())) {
    skipReason = *why;
    return;
  }
  writeFieldFiles(dir.path(), plan);
}

Simulation simulateFolder(const std::string& folder) {
  return simulate(readInputs(folder));
}

std::vector<std::string> writerLeftovers(const std::string& folder) {
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(".basins.sbs.", 0) == 0 || name.rfind(".output.std.", 0) == 0)
      left.push_back(name);
  }
  return left;
}

double totalP(const Values& v) {
  return v[SOLP] + v[SEDP] + v[ORGP];
}

}  // namespace swat::test
