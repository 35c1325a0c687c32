#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/planfile.h"
#include "core/base/textfile.h"
#include "support/runcli.h"
#include "support/smallinstall.h"
#include "support/tempdir.h"

namespace zel {
namespace {

using test::soundPlan;

struct CheckCli : ::testing::Test {
  test::TempDir dir;

  std::string save(const Plan& plan, const std::string& name = "plan.zel") {
    EXPECT_TRUE(saveplan(plan, "Ready", dir.file(name), nullptr));
    return "'" + dir.file(name) + "'";
  }
};

struct CliCase {
  const char* name;
  void (*edit)(Plan&);
  std::string interactive;  // stdout of check
  std::string batch;        // stdout of check --batch
};

TEST_F(CheckCli, PrintsTheChecksMessagesInOrderOnStdout) {
  const std::vector<CliCase> cases = {
      {"sound", [](Plan&) {}, "", ""},
      {"warnings only",
       [](Plan& p) {
         p.STP = "2000";
         p.MINF = "100";
         p.YG = "10";
       },
       "warning: STP is very high\n"
       "warning: Min Dry forage will allow severe overgrazing\n"
       "warning: Yield Goal is very high\n",
       ""},
      {"warning then error", [](Plan& p) { p.STP = "9000"; },
       "warning: STP is very high\nerror: STP unrealisticly high\nwhere: STP (ppm) [STP]\n",
       "error: STP unrealisticly high\n"},
      {"owner missing", [](Plan& p) { p.Owner.clear(); },
       "error: Owner Name Required\nwhere: Field Owner [Owner]\n", "error: Owner Name Required\n"},
      {"month rules",
       [](Plan& p) {
         p.MINF = "0";
         p.months[5].GR = "many";
       },
       "warning: Min Dry forage will allow severe overgrazing\n"
       "error: Stocking rates must be Numeric\n"
       "where: June, Stocking Rate [GR(5)]\n",
       // The batch's walk passes it; its range check refuses it.
       "error: Stocking Rate of June must be a number from 0 to 350 AU/acre\n"},
      {"fertiliser text in August", [](Plan& p) { p.months[7].CN = "ten"; },
       "error: Fertilizer rates must be numeric\nwhere: August, Commercial N [CN(7)]\n",
       "error: Fertilizer rates must be numeric\n"},
      {"nitrogen over the need",
       [](Plan& p) {
         p.Forage = "Mixed";
         p.YG = "2.5";
         p.months[3].LN = "200";
       },
       "error: Nitrogen appliaction exceedes yield goal requirement of 137.5\n"
       "where: April, Litter N [LN(3)]\n"
       "where: Nitrogen over the year: 200 lb/acre, above the limit of 137.5 lb/acre (yield goal "
       "2.5 t/acre, Mixed forage); made of April Litter N 200.\n",
       ""},
      {"commercial P with high STP",
       [](Plan& p) {
         p.STP = "130";
         p.months[11].CP = "20";
       },
       "warning: Commercial Phosphorus will not increase yields in pastures with STP greater "
       "than 120\n",
       ""},
  };
  for (const CliCase& c : cases) {
    SCOPED_TRACE(c.name);
    Plan plan = soundPlan();
    c.edit(plan);
    const std::string path = save(plan);

    auto r = test::runCliCaptured("check " + path);
    EXPECT_EQ(r.out, c.interactive);
    EXPECT_EQ(r.err, "");
    const bool failed = c.interactive.find("error: ") != std::string::npos;
    EXPECT_EQ(r.status, failed ? 2 : 0);

    auto b = test::runCliCaptured("check --batch " + path);
    EXPECT_EQ(b.out, c.batch);
    EXPECT_EQ(b.err, "");
    EXPECT_EQ(b.status, c.batch.empty() ? 0 : 2);
  }
}

TEST_F(CheckCli, TheAllocationOptionReachesTheChecks) {
  const std::string path = save(soundPlan());
  auto r = test::runCliCaptured("check --allocation -1 " + path);
  EXPECT_EQ(r.out,
            "error: Negative P allocation not allowed\nwhere: P Allocation  lb/acre/year [ALLP]\n");
  EXPECT_EQ(r.status, 2);
  auto b = test::runCliCaptured("check --batch --allocation=x " + path);
  EXPECT_EQ(b.out, "error: P allocation must be numeric\n");
  EXPECT_EQ(b.status, 2);
}

TEST_F(CheckCli, TheLoadNoteOfAnOlderFileIsNoCheckMessage) {
  // A version 1.X file: 93 lines, STP in lb/acre; 6.6 lb/acre is 4.95 ppm,
  // rounded to 5 by the Load command but kept as it is by the batch loader.
  auto lines = planFileLines(soundPlan(), "old");
  lines.resize(93);
  lines[7] = "NIXA";
  lines[9] = "6.6";
  lines[10] = "1";
  ASSERT_TRUE(writeTextFile(dir.file("old.zel"), lines));
  const std::string path = "'" + dir.file("old.zel") + "'";

  auto r = test::runCliCaptured("check " + path);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "note: STP Changed from lb/acre (0-4in) to ppm as used in Version 2.0\n");
  EXPECT_EQ(r.status, 0);

  auto b = test::runCliCaptured("check --batch " + path);
  EXPECT_EQ(b.out, "error: STP unrealisticly low\n");
  EXPECT_EQ(b.err, "");
  EXPECT_EQ(b.status, 2);
}

TEST_F(CheckCli, AnUnreadablePlanOrAMissingArgument) {
  const std::string missing = "'" + dir.file("none.zel") + "'";
  for (const char* mode : {"check ", "check --batch "}) {
    SCOPED_TRACE(mode);
    auto r = test::runCliCaptured(mode + missing);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("error: The plan file " + dir.file("none.zel") + " cannot be loaded", 0),
              0U)
        << r.err;
  }
  EXPECT_EQ(test::runCli("check"), 64);
  EXPECT_EQ(test::runCli("check --batch"), 64);
  EXPECT_EQ(test::runCli("check a.zel b.zel"), 64);
}

}  // namespace
}  // namespace zel
