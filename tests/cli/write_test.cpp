#include <gtest/gtest.h>

#include <string>

#include "core/app/planfile.h"
#include "support/runcli.h"
#include "support/smallinstall.h"

namespace zel::cli {
namespace {

struct WriteCommand : ::testing::Test {
  test::TempAppDir app;
  Plan plan = test::writablePlan();

  void SetUp() override { test::writeSmallInstall(app); }

  int write(const std::string& options, std::string* out, std::string* err) {
    std::string error;
    EXPECT_TRUE(saveplan(plan, "Ready", app.file("plans/field.zel"), &error)) << error;
    return test::runCli(
        "write " + app.file("plans/field.zel") + " --appdir " + app.path() + " " + options, out,
        err);
  }
};

TEST_F(WriteCommand, WritesTheInputsAndPrintsTheCurveNumber) {
  std::string out, err;
  EXPECT_EQ(write("", &out, &err), 0);
  EXPECT_EQ(out, "CN2: 53\n");
  EXPECT_EQ(err, "");
  for (const char* name : {"000010001.hru", "000010001.chm", "000010001.mgt", "000010001.sol",
                           "Basins.BSN", "Basins.cod", "PCP.PCP", "TMP.TMP"})
    EXPECT_TRUE(app.exists(std::string("bin/") + name)) << name;
  const std::string hru = app.read("bin/000010001.hru");
  EXPECT_NE(hru.find("\r\n      1.00000\r\n     60.97561\r\n      0.05000\r\n"), std::string::npos);
}

TEST_F(WriteCommand, OptionsReachTheWriters) {
  plan.months[2].GR = "1";
  std::string out, err;
  EXPECT_EQ(write("--calibration Zuzar --no-cn-smooth", &out, &err), 0);
  // group B, MINF 500, grazed, middle column
  EXPECT_EQ(out, "CN2: 64\n" + test::developerRecord("--calibration Zuzar --no-cn-smooth"));
  EXPECT_NE(app.read("bin/Basins.BSN").find("\r\nZuzar.BSN line 3\r\n"), std::string::npos);

  EXPECT_EQ(write("--cn-override 70", &out, &err), 0);
  EXPECT_EQ(out, "CN2: 70\n" + test::developerRecord("--cn-override 70"));
  EXPECT_EQ(err, test::developerWarning("--cn-override 70") +
                     "note: Curve number overide in effect, CN2 set to 70\n");
}

TEST_F(WriteCommand, SoilNotInTheIndexIsANote) {
  plan.Soil = "BcB  MACEDONIA";
  std::string out, err;
  EXPECT_EQ(write("", &out, &err), 0);
  EXPECT_EQ(out, "CN2: -5\n");
  EXPECT_EQ(err, "note: Soil File Error\nnote: Hygroup for soil not found.\n");
}

TEST_F(WriteCommand, StoppedWriterIsExitTwoWithoutFiles) {
  plan.Forage = "Choose";
  std::string out, err;
  EXPECT_EQ(write("", &out, &err), 2);
  EXPECT_EQ(out, "");
  EXPECT_EQ(err.rfind("error: Forage", 0), 0U) << err;
  EXPECT_FALSE(app.exists("bin/000010001.mgt"));
  EXPECT_FALSE(app.exists("bin/000010001.hru"));
}

TEST_F(WriteCommand, UnreadablePlanAndMisuse) {
  std::string out, err;
  EXPECT_EQ(
      test::runCli("write " + app.file("plans/none.zel") + " --appdir " + app.path(), &out, &err),
      2);
  EXPECT_EQ(out, "");
  EXPECT_EQ(err.rfind("error: ", 0), 0U) << err;
  EXPECT_EQ(test::runCli("write --appdir " + app.path()), 64);
  EXPECT_FALSE(app.exists("bin/000010001.mgt"));
}

}  // namespace
}  // namespace zel::cli
