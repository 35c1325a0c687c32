// The example plans run with the built model keep to the stories their
// documentation tells: plausible runoff and a sward's soil loss, the two
// careful plans within the allocation each was written for, the barn lot over
// its own by a pasture's figure.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "core/base/numeric.h"
#include "data/datafiles.h"
#include "support/tempdir.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

struct PlanRun {
  int status = -1;
  std::string out, err;
  double precipIn = 0, runoffIn = 0, sedimentTons = 0, totalP = 0;  // the report's Annual Totals
};

class ExamplePlansRun : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* dir : {"bin", "soils", "plans"})
      fs::copy(installed(dir), app.file(dir), fs::copy_options::recursive);
    fs::copy_file(ZEL_MODEL, app.file("bin/swat2000.exe"));
  }

  PlanRun run(const std::string& plan, const std::string& allocation) {
    const std::string cmd = std::string("'") + ZEL_CLI + "' run '" + app.file("plans/" + plan) +
                            "' --appdir '" + app.path() + "' --no-integrity --allocation " +
                            allocation + " --report '" + app.file("report.txt") + "' >'" +
                            app.file("out.txt") + "' 2>'" + app.file("err.txt") + "'";
    PlanRun r;
    const int status = std::system(cmd.c_str());
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = app.read("out.txt");
    r.err = app.read("err.txt");
    // "Annual Totals" then the plan's four amounts, precipitation, runoff,
    // sediment and total P.
    std::istringstream report(app.read("report.txt"));
    for (std::string line; std::getline(report, line);) {
      if (line.rfind("Annual Totals", 0) != 0) continue;
      std::istringstream fields(line.substr(13));
      std::vector<std::string> v;
      for (std::string f; fields >> f;) v.push_back(f);
      if (v.size() < 4) break;
      const std::size_t n = v.size();
      r.precipIn = toNumber(v[n - 4]);
      r.runoffIn = toNumber(v[n - 3]);
      r.sedimentTons = toNumber(v[n - 2]);
      r.totalP = toNumber(v[n - 1]);
    }
    return r;
  }

  TempDir app;
};

TEST_F(ExamplePlansRun, KeepToTheirStories) {
  struct Story {
    const char* plan;
    bool withinAllocation;
  };
  for (const Story& s : {Story{"north-pasture.zel", true}, Story{"hay-meadow.zel", true},
                         Story{"over-allocation.zel", false}}) {
    SCOPED_TRACE(s.plan);
    // The allocation each plan was written for is the one it carries.
    const std::string allocation = crlfLines(installed(std::string("plans/") + s.plan))[13];
    const PlanRun r = run(s.plan, allocation);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_GT(r.precipIn, 0) << "no Annual Totals in the report";
    // Pastures and hay fields shed 5-30 % of the rain as surface runoff.
    EXPECT_GE(r.runoffIn, 0.05 * r.precipIn);
    EXPECT_LE(r.runoffIn, 0.30 * r.precipIn);
    EXPECT_GT(r.totalP, 0);
    // A sward grazed or cut to its floor keeps its stubble, standing dead and
    // litter: its soil loss is a pasture's, not bare soil's (tons an acre).
    EXPECT_LT(r.sedimentTons, 1.0);
    EXPECT_NE(r.out.find("Total P: "), std::string::npos) << r.out;
    if (s.withinAllocation) {
      EXPECT_LE(r.totalP, toNumber(allocation));
      EXPECT_NE(r.out.find("Verdict: within allocation"), std::string::npos) << r.out;
    } else {
      EXPECT_GT(r.totalP, toNumber(allocation));
      EXPECT_NE(r.out.find("Verdict: allocation exceeded"), std::string::npos) << r.out;
      // Over by a heavily loaded pasture's figure, not by the tens of pounds of
      // a bare, eroding field.
      EXPECT_LT(r.totalP, 20.0);
    }
  }
}

}  // namespace
}  // namespace zel::test
