#include <gtest/gtest.h>

#include <filesystem>

#include "core/app/planfile.h"
#include "core/base/textfile.h"
#include "support/modeloutput.h"
#include "support/runcli.h"
#include "support/smallinstall.h"
#include "support/tempdir.h"

namespace zel::cli {
namespace {

// zel-cli compare on an application folder of its own, with a stand-in model
// that writes a year of output where it is started.
struct CliCompareTest : ::testing::Test {
  test::TempAppDir app;

  void SetUp() override {
    test::writeSmallInstall(app);
    Plan a = test::soundPlan();
    Plan b = a;
    b.months[9].LN = "60";
    b.months[9].LP = "80";
    ASSERT_TRUE(writeTextFile(app.file("plans/spring.zel"), planFileLines(a, "Ready")));
    ASSERT_TRUE(writeTextFile(app.file("plans/autumn.zel"), planFileLines(b, "Ready")));
    app.write("staged/basins.sbs",
              test::sbsFile(test::simulatedYears(
                  test::kFewestYears, test::SbsRow{1, 25.4, 2.54, 1, 0.5, 0.25, 0.125, 4})));
    test::writeScript(app.file("model"), "cp " + app.file("staged/basins.sbs") + " .");
  }

  test::CliRun compare(const std::string& plans, const std::string& extra = "") {
    return test::runCliCaptured("compare " + plans + " --appdir " + app.path() + " --model " +
                                app.file("model") + " --no-integrity " + extra);
  }
  std::string plan(const char* name) const { return app.file(std::string("plans/") + name); }
};

TEST_F(CliCompareTest, PrintsTheTableAndLeavesBinAlone) {
  auto r = compare(plan("spring.zel") + " " + plan("autumn.zel"), "--allocation 2");
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string head = r.out.substr(0, r.out.find('\n'));
  EXPECT_NE(head.find("spring.zel"), std::string::npos);
  EXPECT_LT(head.find("spring.zel"), head.find("autumn.zel"));
  EXPECT_NE(r.out.find("Total P (lb/acre/year)"), std::string::npos);
  EXPECT_NE(r.out.find("9.37"), std::string::npos);
  EXPECT_NE(r.out.find("allocation exceeded by 368.3%"), std::string::npos);
  EXPECT_NE(r.out.find("October, Litter N (lb/acre): (empty) | 60"), std::string::npos) << r.out;
  EXPECT_FALSE(app.exists("bin/basins.sbs"));
  EXPECT_FALSE(app.exists("bin/output.txt"));
  // An allocation was given: no note.
  EXPECT_EQ(r.err.find("--allocation"), std::string::npos) << r.err;
}

TEST_F(CliCompareTest, JsonAndTheAllocationNote) {
  // Plans saved without an allocation (line 14 "0").
  for (const char* name : {"spring.zel", "autumn.zel"}) {
    auto lines = *readTextLines(plan(name));
    lines[13] = "0";
    ASSERT_TRUE(writeTextFile(plan(name), lines));
  }
  auto r = compare(plan("spring.zel") + " " + plan("autumn.zel"), "--json");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("{\n  \"plans\": [", 0), 0U) << r.out;
  EXPECT_NE(r.out.find("\"allocationSet\": false"), std::string::npos);
  EXPECT_NE(r.out.find("\"input\": \"October, Litter N (lb/acre)\""), std::string::npos);
  EXPECT_NE(r.err.find("--allocation"), std::string::npos);
}

// Each plan is judged against the allocation its file carries (line 14),
// unless --allocation is given for all of them.
TEST_F(CliCompareTest, EachPlanCarriesItsAllocation) {
  auto lines = *readTextLines(plan("autumn.zel"));
  lines[13] = "20";
  ASSERT_TRUE(writeTextFile(plan("autumn.zel"), lines));
  auto r = compare(plan("spring.zel") + " " + plan("autumn.zel"), "--json");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\"allocation\": 2.5,"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"allocation\": 20,"), std::string::npos) << r.out;
  EXPECT_EQ(r.err.find("the P allocation is 0"), std::string::npos) << r.err;
  r = compare(plan("spring.zel") + " " + plan("autumn.zel"), "--json --allocation 3");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.find("\"allocation\": 2.5,"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("\"allocation\": 20,"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"allocation\": 3,"), std::string::npos) << r.out;
}

// A file name in the single-byte code page is no UTF-8: the JSON still is.
TEST_F(CliCompareTest, JsonOfANameThatIsNoUtf8IsValid) {
  const std::string name = "Jos\xe9.zel";
  std::filesystem::copy_file(plan("spring.zel"), app.file("plans/" + name));
  auto r = compare("'" + app.file("plans/" + name) + "' " + plan("autumn.zel"), "--json");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\"name\": \"Jos\\u00e9.zel\""), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find('\xe9'), std::string::npos);
}

TEST_F(CliCompareTest, UsageAndPlanFailures) {
  struct Case {
    std::string plans;
    int status;
    const char* printed;
  };
  const std::vector<Case> cases = {
      {plan("spring.zel"), 64, nullptr},
      {plan("spring.zel") + " " + plan("autumn.zel") + " " + plan("spring.zel") + " " +
           plan("autumn.zel") + " " + plan("spring.zel"),
       64, nullptr},
      {plan("spring.zel") + " " + plan("none.zel"), 2, "none.zel: The plan file cannot be loaded"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plans);
    auto r = compare(c.plans);
    EXPECT_EQ(r.status, c.status) << r.err;
    if (c.printed) {
      EXPECT_NE(r.out.find(c.printed), std::string::npos) << r.out;
    }
  }
}

TEST_F(CliCompareTest, AModelThatFailsIsAnIncompleteRun) {
  test::writeScript(app.file("model"), "exit 0");
  auto r = compare(plan("spring.zel") + " " + plan("autumn.zel"));
  EXPECT_EQ(r.status, 4);
  EXPECT_NE(r.out.find("spring.zel: the model run was incomplete"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace zel::cli
