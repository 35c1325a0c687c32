#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "core/app/planfile.h"
#include "core/base/textfile.h"
#include "core/run/binlock.h"
#include "support/modeloutput.h"
#include "support/runcli.h"
#include "support/smallinstall.h"
#include "support/tempdir.h"

extern char** environ;

namespace zel::cli {
namespace {

// zel-cli run on an application folder of its own, with a stand-in model that
// copies prepared output into bin.
struct CliRunTest : ::testing::Test {
  test::TempAppDir app;

  void SetUp() override {
    Plan plan;
    plan.Owner = "Ann Owner";
    plan.Soil = "BaB  BATES";
    plan.Forage = "Cool";
    plan.months[0] = MonthRow{1, "1.5", "100", "50", "30", "20"};
    plan.SL = "200";
    plan.slope = "3";
    plan.STP = "120";
    plan.MINF = "1500";
    // The writers run before the model and need an installation.
    test::writeSmallInstall(app);
    ASSERT_TRUE(writeTextFile(app.file("plans/field.zel"), planFileLines(plan, "Ready")));
    app.write("soils/soilindex.txt", "BATES,B\r\n");
    // 0.875 kg/ha of P a month: Total P 9.366 lb/acre/year.
    app.write("staged/basins.sbs",
              test::sbsFile(test::simulatedYears(
                  test::kFewestYears, test::SbsRow{1, 25.4, 2.54, 1, 0.5, 0.25, 0.125, 4})));
    app.write("staged/output.std", test::outputStd("   6.0"));
    test::writeScript(app.file("model"), "cp ../staged/basins.sbs ../staged/output.std .");
    test::writeScript(app.file("silent-model"), "exit 0");
  }

  // The developer options every run here uses.
  std::string options(const std::string& model = "model") const {
    return "--no-integrity --no-checks --model " + app.file(model);
  }

  test::CliRun run(const std::string& extra, const std::string& model = "model") {
    return test::runCliCaptured("run " + app.file("plans/field.zel") + " --appdir " + app.path() +
                                " --model " + app.file(model) + " --no-integrity --no-checks " +
                                extra);
  }
};

TEST_F(CliRunTest, PrintsTheFiguresOfTheSummary) {
  struct Case {
    std::string allocation;
    std::string printed;
    std::string box;  // the verdict box, as a message line on stderr
  };
  const std::vector<Case> cases = {
      {"2",
       "Total P: 9.37 lb/acre/year\nAllocation: 2.00 lb/acre/year\n"
       "Verdict: allocation exceeded by 368.3%\n"
       "Years over the allocation: 4 of 4; worst year 1990 with 9.37 lb/acre\n",
       "warning: WARNING: Total P for this scenario is  9.37 lb/acre, P Allocation Exceeded by "
       " 368.3%\n"},
      {"20",
       "Total P: 9.37 lb/acre/year\nAllocation: 20.00 lb/acre/year\n"
       "Verdict: within allocation (46.8% of allocation)\n"
       "Years over the allocation: 0 of 4; worst year 1990 with 9.37 lb/acre\n",
       "note: SUCCESS: Total P for this scenario is  9.37 lb/acre, P Load at 46.8% of the "
       "allocated amount.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.allocation);
    auto r = run("--allocation " + c.allocation);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.printed + test::developerRecord(options()));
    const std::string report = app.read("bin/output.txt");
    EXPECT_EQ(report.rfind("Created ", 0), 0U);
    // In bin the report ends with its verdict line, without a line end.
    EXPECT_NE(report.back(), '\n');
    EXPECT_EQ(r.err, test::developerWarning(options()) + c.box +
                         "note: Do you wish to see more detailed output?\n");
  }
}

TEST_F(CliRunTest, DetailedReportElsewhere) {
  auto r = run("--detailed --allocation 0 --report " + app.file("plans/field.out"));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "Total P: 9.37 lb/acre/year\nAllocation: 0.00 lb/acre/year\n"
            "Verdict: allocation exceeded by 9365900.2%\n"
            "Years over the allocation: 4 of 4; worst year 1990 with 9.37 lb/acre\n" +
                test::developerRecord(options()));
  // An allocation of 0 is almost always a forgotten one: stderr says how to give it.
  EXPECT_NE(r.err.find("note: the P allocation is 0"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("--allocation"), std::string::npos) << r.err;
  EXPECT_FALSE(app.exists("bin/output.txt"));
  const std::string report = app.read("plans/field.out");
  EXPECT_NE(report.find("Allowed P Allocation (lb/acre/year): 0.0001\r\n"), std::string::npos);
  EXPECT_EQ(report.substr(report.size() - 32), std::string(30, ' ') + "\r\n");
  EXPECT_EQ(app.read("monthly.txt").substr(0, 53),
            "Month,Precip,Runoff,Sediment,Solp,Sedp,Orgp,Biomass\r\n");
}

TEST_F(CliRunTest, AnIncompleteRunWritesNoReport) {
  auto r = run("", "silent-model");
  EXPECT_EQ(r.status, 4);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("note: SWAT run not compete, contact Veldran for assistance if the "
                       "problem persists.\n"),
            std::string::npos);
  EXPECT_FALSE(app.exists("bin/output.txt"));
}

// Without --allocation the plan file's own allocation (line 14) judges it;
// --allocation stands for it; beyond 1000 lb/acre/year, or beyond any
// number, the option is refused before anything runs.
TEST_F(CliRunTest, TheAllocationComesFromLine14UnlessGiven) {
  auto lines = *readTextLines(app.file("plans/field.zel"));
  lines[13] = "20";
  ASSERT_TRUE(writeTextFile(app.file("plans/field.zel"), lines));
  auto r = run("");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find("Developer")),
            "Total P: 9.37 lb/acre/year\nAllocation: 20.00 lb/acre/year\n"
            "Verdict: within allocation (46.8% of allocation)\n"
            "Years over the allocation: 0 of 4; worst year 1990 with 9.37 lb/acre\n");
  EXPECT_EQ(r.err.find("the P allocation is 0"), std::string::npos) << r.err;
  r = run("--allocation 2");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Allocation: 2.00 lb/acre/year\n"), std::string::npos) << r.out;
  r = run("--allocation 1000");
  EXPECT_EQ(r.status, 0) << r.err;

  app.write("bin/output.txt", "earlier report");
  for (const char* refused : {"1000.5", "1e38", "1e300", "1e400", "inf", "nan"}) {
    SCOPED_TRACE(refused);
    r = run(std::string("--allocation ") + refused);
    EXPECT_EQ(r.status, 64);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("zel-cli: option --allocation takes an allocation from 0 to 1000 "
                          "lb/acre/year, not \"" +
                              std::string(refused) + "\"\n",
                          0),
              0U)
        << r.err;
  }
  EXPECT_EQ(app.read("bin/output.txt"), "earlier report");
}

// Substitute models that end with status 0 after writing too little: the run
// is incomplete (status 4), names what is wrong, and no report is left,
// neither its own nor the one of the run before.
TEST_F(CliRunTest, OutputCutShortIsAnIncompleteRunWithoutAnyReport) {
  app.write("staged/basins.sbs", test::sbsFile(test::simulatedYears(
                                     16, test::SbsRow{1, 25.4, 2.54, 1, 0.5, 0.25, 0.125, 4})));
  struct Case {
    const char* name;
    std::string script;
    std::string told;
  };
  const std::vector<Case> cases = {
      {"the first 80 lines",
       "head -n 80 ../staged/basins.sbs > basins.sbs; cp ../staged/output.std .",
       "note: basins.sbs stops in the middle of a year"},
      {"cut at 60 KB", "head -c 61440 ../staged/basins.sbs > basins.sbs; cp ../staged/output.std .",
       "note: basins.sbs stops in the middle of a year"},
      {"output.std cut", "cp ../staged/basins.sbs .; head -n 300 ../staged/output.std > output.std",
       "note: output.std stops at line 300, before its statistics line 465."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto good = run("--allocation 2");
    ASSERT_EQ(good.status, 0) << good.err;
    ASSERT_TRUE(app.exists("bin/output.txt"));
    test::writeScript(app.file("cut-model"), c.script);
    auto r = run("--allocation 2", "cut-model");
    EXPECT_EQ(r.status, 4);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("note: SWAT run not compete"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.told), std::string::npos) << r.err;
    EXPECT_FALSE(app.exists("bin/output.txt"));
  }
}

// zel-cli started in the background; its output goes to files of the app folder.
struct Background {
  pid_t pid = -1;
  int wait() {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
  }
};

Background startCli(const test::TempAppDir& app, const std::vector<std::string>& words) {
  std::vector<std::string> all = {ZEL_CLI};
  all.insert(all.end(), words.begin(), words.end());
  std::vector<char*> argv;
  for (auto& w : all) argv.push_back(w.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, app.file("cli.out").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, app.file("cli.err").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  Background b;
  posix_spawn(&b.pid, ZEL_CLI, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return b;
}

bool waitForFile(const test::TempAppDir& app, const std::string& name) {
  for (int i = 0; i < 250 && !app.exists(name); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  return app.exists(name);
}

// However zel-cli ends while the model runs, the model ends with it and leaves
// nothing a later run could take for its own.
TEST_F(CliRunTest, TheModelEndsWithZelCli) {
  test::writeScript(app.file("late-model"),
                    "echo $$ > started; sleep 2; cp ../staged/basins.sbs ../staged/output.std .");
  struct Case {
    int signal;
    int status;  // the exit status when zel-cli ends by itself; -1: ended by the signal
  };
  for (const Case c : {Case{SIGINT, 4}, Case{SIGTERM, 4}, Case{SIGKILL, -1}}) {
    SCOPED_TRACE(c.signal);
    std::remove(app.file("bin/started").c_str());
    Background cli = startCli(
        app, {"run", app.file("plans/field.zel"), "--appdir", app.path(), "--model",
              app.file("late-model"), "--no-integrity", "--no-checks", "--allocation", "2"});
    ASSERT_TRUE(waitForFile(app, "bin/started"));
    ::kill(cli.pid, c.signal);
    const int status = cli.wait();
    if (c.status >= 0) {
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), c.status);
      const std::string err = app.read("cli.err");
      EXPECT_NE(err.find("note: SWAT run not compete"), std::string::npos) << err;
      EXPECT_NE(err.find("note: The model was ended because the run was cancelled."),
                std::string::npos)
          << err;
    } else {
      EXPECT_TRUE(WIFSIGNALED(status));
    }
    // Past the time the model would have written its output.
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    EXPECT_FALSE(app.exists("bin/basins.sbs"));
    EXPECT_EQ(app.read("cli.out"), "");
  }
  // The next run reports its own output, not the killed run's.
  auto r = run("--allocation 2");
  EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(CliRunTest, TheTimeLimitEndsTheModel) {
  test::writeScript(app.file("slow-model"), "sleep 30; cp ../staged/basins.sbs .");
  const auto t0 = std::chrono::steady_clock::now();
  auto r = run("--timeout 1", "slow-model");
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(10));
  EXPECT_EQ(r.status, 4);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("note: The model was ended at the time limit."), std::string::npos) << r.err;
  for (const char* bad : {"0", "-1", "soon", "1.5", "999999"}) {
    auto u = test::runCliCaptured(std::string("run x.zel --timeout ") + bad);
    EXPECT_EQ(u.status, 64) << bad;
    EXPECT_NE(u.err.find("--timeout"), std::string::npos) << bad;
  }
}

// A run that holds bin for ever (a stopped program, say) no longer blocks
// every later one: the wait ends at the time limit, or on Ctrl-C.
TEST_F(CliRunTest, TheWaitForAnotherRunEnds) {
  BinLock other;
  ASSERT_TRUE(other.tryAcquire(app.file("bin")));
  auto r = run("--timeout 1");
  EXPECT_EQ(r.status, 4);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("note: Waiting for another run to finish\n"
                       "error: the wait reached the time limit of 1 seconds\n"
                       "error: The run was given up while another run held " +
                       app.file("bin") + ".\n"),
            std::string::npos)
      << r.err;

  Background cli = startCli(app, {"run", app.file("plans/field.zel"), "--appdir", app.path(),
                                  "--model", app.file("model"), "--no-integrity", "--no-checks"});
  for (int i = 0; i < 250 && app.read("cli.err").find("Waiting") == std::string::npos; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ::kill(cli.pid, SIGINT);
  const int status = cli.wait();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 4);
  EXPECT_NE(app.read("cli.err").find("error: the wait was interrupted\n"), std::string::npos);
}

// The model's own output never mixes with zel-cli's figures; what it says on
// its error stream is shown when it fails.
TEST_F(CliRunTest, TheModelsStreamsAreCaptured) {
  test::writeScript(app.file("talking-model"),
                    "echo 'Total P: 11.98 lb/acre/year'; echo 'Verdict: within allocation' >&2; "
                    "cp ../staged/basins.sbs ../staged/output.std .");
  auto ok = run("--allocation 2", "talking-model");
  EXPECT_EQ(ok.status, 0);
  EXPECT_EQ(ok.out.find("11.98"), std::string::npos) << ok.out;
  EXPECT_EQ(ok.out.rfind("Total P: 9.37 lb/acre/year\n", 0), 0U) << ok.out;
  EXPECT_EQ(ok.err.find("Verdict: within"), std::string::npos) << ok.err;

  test::writeScript(app.file("failing-model"),
                    "echo 'Total P: 11.98'; echo 'swat2000: 000010001.sol: cannot be read' >&2; "
                    "exit 1");
  auto failed = run("--allocation 2", "failing-model");
  EXPECT_EQ(failed.status, 4);
  EXPECT_EQ(failed.out, "");
  EXPECT_NE(failed.err.find("note: The model ended with exit status 1.\n"
                            "note: Its error output ends:\n"
                            "note: swat2000: 000010001.sol: cannot be read\n"),
            std::string::npos)
      << failed.err;
}

// An installed soil file that cannot be copied leaves no soil file at all: the
// model stops on it, and zel-cli tells both.
TEST_F(CliRunTest, AFailedCopyStopsTheModelInsteadOfUsingTheOldFile) {
  app.write("bin/000010001.sol", "the previous plan's soil");
  std::filesystem::remove(app.file("soils/BATES.sol"));
  std::filesystem::create_directory(app.file("soils/BATES.sol"));
  test::writeScript(
      app.file("checking-model"),
      "test -e 000010001.sol || { echo 'swat2000: 000010001.sol: missing' >&2; exit 1; }; "
      "cp ../staged/basins.sbs ../staged/output.std .");
  auto r = run("--allocation 2", "checking-model");
  EXPECT_EQ(r.status, 4);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("note: Soil File Error\n"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("000010001.sol: missing"), std::string::npos) << r.err;
}

// Links planted in bin under every name a run writes (the model's inputs, its
// output, the report) are replaced; what they point to stays as it was.
TEST_F(CliRunTest, NoWriteGoesThroughALinkInBin) {
  namespace fs = std::filesystem;
  test::TempDir outside;
  const char* names[] = {"output.txt",    "000010001.hru", "000010001.chm", "000010001.mgt",
                         "000010001.sol", "Basins.BSN",    "Basins.cod",    "PCP.PCP",
                         "TMP.TMP",       "basins.sbs",    "output.std"};
  for (const char* name : names) {
    outside.write(name, "keep");
    fs::remove(app.file(std::string("bin/") + name));
    fs::create_symlink(outside.file(name), app.file(std::string("bin/") + name));
  }
  outside.write("elsewhere.out", "keep");
  fs::create_symlink(outside.file("elsewhere.out"), app.file("plans/field.out"));
  for (const std::string& extra :
       std::vector<std::string>{"", "--detailed --report " + app.file("plans/field.out")}) {
    auto r = run("--allocation 2 " + extra);
    EXPECT_EQ(r.status, 0) << r.err;
  }
  for (const char* name : names) {
    EXPECT_EQ(outside.read(name), "keep") << name;
    EXPECT_FALSE(fs::is_symlink(app.file(std::string("bin/") + name))) << name;
  }
  EXPECT_EQ(outside.read("elsewhere.out"), "keep");
  EXPECT_NE(app.read("plans/field.out").find("Field Owner: Ann Owner"), std::string::npos);
}

TEST_F(CliRunTest, PlanAndUsageFailures) {
  auto missing = test::runCliCaptured("run " + app.file("plans/none.zel") + " --appdir " +
                                      app.path() + " --no-integrity --no-checks");
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(test::runCli("run --appdir " + app.path()), 64);
}

}  // namespace
}  // namespace zel::cli
