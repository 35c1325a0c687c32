#include "support_test_helpers.h"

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

double totalP(const Values& v) {
  return v[SOLP] + v[SEDP] + v[ORGP];
}

}  // namespace swat::test
