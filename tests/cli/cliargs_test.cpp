#include "cli/cliargs.h"

#include <gtest/gtest.h>

#include <string>

#include "cli/commands.h"
#include "core/app/planfile.h"
#include "core/base/version.h"
#include "support/runcli.h"
#include "support/smallinstall.h"
#include "support/tempdir.h"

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

TEST(CliArgs, ResultChangingOptionsAreNamedAsTyped) {
  struct Case {
    std::vector<std::string> argv;
    std::vector<std::string> named;
  };
  const std::vector<Case> cases = {
      {{"run", "p.zel"}, {}},
      {{"run", "p.zel", "--detailed", "--allocation", "2", "--appdir", "x", "--timeout", "9"}, {}},
      // The window's own defaults change nothing.
      {{"run", "p.zel", "--dataset", "Radidavo 75-90", "--calibration", "ZEL Default",
        "--cn-override="},
       {}},
      {{"run", "p.zel", "--no-checks", "--no-integrity", "--cn-override", "1"},
       {"--cn-override 1", "--no-integrity", "--no-checks"}},
      {{"batch", "f", "--model", "m", "--no-cn-smooth", "--dataset=Vezoz'i Vurav R",
        "--calibration", "Zuzar"},
       {"--dataset Vezoz'i Vurav R", "--calibration Zuzar", "--no-cn-smooth", "--model m"}},
  };
  for (const auto& c : cases) {
    std::string error;
    auto a = parseArgs(c.argv, &error);
    ASSERT_TRUE(a) << error;
    EXPECT_EQ(resultChangingOptions(*a), c.named) << c.argv.size();
  }
}

// The issue's probe: a plan that fails its checks, run with the guards off.
TEST(CliArgs, DeveloperOptionsAreToldAndRecorded) {
  test::TempAppDir app;
  test::writeSmallInstall(app);
  Plan plan = test::writablePlan();  // no owner: "Owner Name Required" with the checks on
  ASSERT_TRUE(saveplan(plan, "Ready", app.file("plans/p.zel"), nullptr));
  test::writeScript(app.file("model"), "exit 0");
  auto r = test::runCliCaptured("write " + app.file("plans/p.zel") + " --appdir " + app.path() +
                                " --no-checks --no-integrity --cn-override 1");
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string list = "--cn-override 1 --no-integrity --no-checks";
  EXPECT_EQ(r.err.rfind(test::developerWarning(list), 0), 0U) << r.err;
  EXPECT_EQ(r.out.substr(r.out.find('\n') + 1), test::developerRecord(list));
  // Without them, neither line.
  auto plain = test::runCliCaptured("write " + app.file("plans/p.zel") + " --appdir " + app.path());
  EXPECT_EQ(plain.out.find("Developer options"), std::string::npos);
  EXPECT_EQ(plain.err.find("developer options"), std::string::npos);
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
  EXPECT_FALSE(s.options.smoothCurveNumbers);
  EXPECT_FALSE(s.options.integrityCheckOn);
  EXPECT_TRUE(s.options.inputChecksOn);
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
