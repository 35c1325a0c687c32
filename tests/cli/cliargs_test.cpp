#include "cliargs.h"

#include <gtest/gtest.h>

#include <string>

#include "app/version.h"
#include "commands.h"
#include "support/runcli.h"

namespace zel::cli {
namespace {

TEST(CliArgs, OptionsAnywhereAfterTheCommand) {
  std::string error;
  auto a = parseArgs({"run", "plan.zel", "--report", "out.txt", "--detailed", "--dataset=MR x",
                      "--no-checks", "--allocation", "2.5"},
                     &error);
  ASSERT_TRUE(a) << error;
  EXPECT_EQ(a->command, "run");
  EXPECT_EQ(a->args, std::vector<std::string>{"plan.zel"});
  EXPECT_EQ(*a->report, "out.txt");
  EXPECT_TRUE(a->detailed);
  EXPECT_TRUE(a->noChecks);
  EXPECT_EQ(*a->dataset, "MR x");
  EXPECT_EQ(*a->allocation, "2.5");
}

TEST(CliArgs, Misuse) {
  const std::vector<std::vector<std::string>> bad = {
      {}, {"run", "--bogus"}, {"run", "--report"}, {"check", "--batch=1"}};
  for (const auto& argv : bad) {
    std::string error;
    EXPECT_FALSE(parseArgs(argv, &error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(CliArgs, SettingsReachTheOptionsAndThePlan) {
  auto a = parseArgs({"write", "p.zel", "--calibration", "Zuzar", "--cn-override", "70",
                      "--no-cn-smooth", "--no-integrity", "--model", "/m", "--allocation", "3"},
                     nullptr);
  ASSERT_TRUE(a);
  Session s;
  applySettings(*a, s);
  EXPECT_EQ(s.options.CalType, "Zuzar");
  EXPECT_EQ(s.options.cnoverride, "70");
  EXPECT_EQ(s.options.CNSmooth, 0);
  EXPECT_EQ(s.options.TP, 0);
  EXPECT_EQ(s.options.FC, 1);
  EXPECT_EQ(s.options.SIMTYPE, "Radidavo 75-90");
  EXPECT_EQ(s.modelOverride, "/m");
  EXPECT_EQ(s.plan.ALLP, "3");
}

TEST(CliProgram, HelpAndMisuse) {
  using test::runCli;
  std::string out;
  EXPECT_EQ(runCli("--help", &out), 0);
  EXPECT_NE(out.find("usage: zel-cli COMMAND"), std::string::npos);
  // --version needs no command and wins over one.
  EXPECT_EQ(runCli("--version", &out), 0);
  EXPECT_EQ(out, "zel-cli (ZEL Calculator) " + std::string(kVersionNumber) + "\n");
  EXPECT_EQ(runCli("verify --version", &out), 0);
  EXPECT_EQ(out, "zel-cli (ZEL Calculator) " + std::string(kVersionNumber) + "\n");
  EXPECT_EQ(runCli("--version=1"), 64);
  EXPECT_EQ(runCli("bogus"), 64);
  EXPECT_EQ(runCli(""), 64);
  EXPECT_EQ(runCli("run --bogus x"), 64);
}

}  // namespace
}  // namespace zel::cli
