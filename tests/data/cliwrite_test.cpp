#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "core/base/choices.h"
#include "data/datafiles.h"
#include "support/tempdir.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

// An application folder holding the committed data, and zel-cli's `write`
// (dataset selection and the model-input writers) run in it.
class CliWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* dir : {"bin", "soils"})
      fs::copy(installed(dir), app.file(dir), fs::copy_options::recursive);
    plan = crlfLines(installed("plans/north-pasture.zel"));
    ASSERT_EQ(plan.size(), 94U);
  }

  // Exit status of zel-cli write; skips the test while the command is missing.
  int write(const std::string& soilItem, const std::string& dataset,
            const std::string& calibration) {
    std::string bytes;
    plan[7] = soilItem;
    for (const auto& l : plan) bytes += l + "\r\n";
    app.write("plans/test.zel", bytes);
    const std::string cmd = std::string("'") + ZEL_CLI + "' write --appdir '" + app.path() +
                            "' --dataset \"" + dataset + "\" --calibration '" + calibration +
                            "' '" + app.file("plans/test.zel") + "' >'" + app.file("out.txt") +
                            "' 2>'" + app.file("err.txt") + "'";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  TempDir app;
  std::vector<std::string> plan;
};

TEST_F(CliWrite, EverySoilOfTheListIsWrittenForTheModel) {
  for (const auto& item : kSoilItems) {
    const std::string name(soilSeriesName(item));
    SCOPED_TRACE(name);
    const int rc = write(std::string(item), "Radidavo 75-90", "ZEL Default");
    ASSERT_EQ(rc, 0) << app.read("err.txt");
    EXPECT_EQ(app.read("bin/000010001.sol"), fileBytes(installed("soils/" + name + ".sol")));
    EXPECT_EQ(app.read("err.txt"), "") << "a message during the run";
    EXPECT_EQ(app.read("out.txt").rfind("CN2: ", 0), 0U);
  }
}

TEST_F(CliWrite, EveryDatasetWithEveryCalibration) {
  const std::pair<const char*, const char*> datasets[] = {
      {"Radidavo 75-90", "radidavo"}, {"Vezoz'i Vurav R", "MR"}, {"Vezoz'i Vurav W", "MW"}};
  const std::pair<const char*, const char*> sets[] = {{"Zuzar", "Zuzar.BSN"},
                                                      {"ZEL Default", "ZEL.BSN"},
                                                      {"SWAT Default", "SWAT.BSN"},
                                                      {"Illinois", "Illinois.BSN"}};
  for (const auto& [dataset, stem] : datasets)
    for (const auto& [calibration, file] : sets) {
      SCOPED_TRACE(std::string(dataset) + " / " + calibration);
      const int rc = write("CaB  CAPTINA", dataset, calibration);
      ASSERT_EQ(rc, 0) << app.read("err.txt");
      const std::string s(stem);
      EXPECT_EQ(app.read("bin/Basins.cod"), fileBytes(installed("bin/" + s + ".cod")));
      EXPECT_EQ(app.read("bin/PCP.PCP"), fileBytes(installed("bin/" + s + ".PCP")));
      EXPECT_EQ(app.read("bin/TMP.TMP"), fileBytes(installed("bin/" + s + ".TMP")));
      // The writer replaces lines 1 and 2 of the basin file; the rest is the set's.
      const auto source = crlfLines(installed(std::string("bin/") + file));
      const auto basin = crlfLines(app.file("bin/Basins.BSN"));
      ASSERT_EQ(basin.size(), source.size());
      EXPECT_TRUE(std::equal(basin.begin() + 1, basin.end(), source.begin() + 1));
    }
}

}  // namespace
}  // namespace zel::test
