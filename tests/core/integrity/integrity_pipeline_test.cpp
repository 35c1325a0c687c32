#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/run/pipeline.h"
#include "support/appfolder.h"
#include "support/expectedchk.h"
#include "support/fakehost.h"
#include "support/fakeprocesses.h"
#include "support/shippedcopy.h"
#include "support/smallinstall.h"
#include "support/tempdir.h"

namespace zel {
namespace {

std::set<std::string> namesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    names.insert(e.path().filename().string());
  return names;
}

struct IntegrityRunTest : test::AppFolderTest {
  void SetUp() override {
    session.options.integrityCheckOn = true;
    session.options.inputChecksOn = false;
    // The writers run before the model and need an installation and a plan.
    test::writeSmallInstall(app);
    session.plan = test::writablePlan();
    test::writeScript(app.file("model"), "echo ran > ran.txt");
    session.modelOverride = app.file("model");
  }
};

TEST_F(IntegrityRunTest, AFailedCheckStopsTheRunBeforeBinIsTouched) {
  // No CHK at all: one failure.
  app.write("bin/basins.sbs", "previous run");
  const auto before = namesIn(app.file("bin"));
  RunResult r = runswat(session, host, processes, {}, clock);
  EXPECT_EQ(r.integrity, 1);
  EXPECT_FALSE(r.modelStarted);
  EXPECT_TRUE(processes.requests.empty());
  EXPECT_EQ(namesIn(app.file("bin")), before);
  EXPECT_EQ(app.read("bin/basins.sbs"), "previous run");
  ASSERT_EQ(host.messages.size(), 1U);
  EXPECT_EQ(host.messages[0].text.substr(0, 2), "1 ");
  EXPECT_EQ(host.status(), "Checking File Intregrity");
}

TEST_F(IntegrityRunTest, TheShippedFilesPassAndTheRunGoesOn) {
  test::copyShippedFiles(ZEL_TEST_APPDIR, app);
  session.expectedListChecksum = test::stagedListChecksum();
  RunResult r = runswat(session, host, processes, {}, clock);
  EXPECT_EQ(r.integrity, 0);
  EXPECT_TRUE(r.modelStarted);
  EXPECT_TRUE(app.exists("bin/ran.txt"));
  ASSERT_GE(host.statuses.size(), 2U);
  EXPECT_EQ(host.statuses[0], "Checking File Intregrity");
  EXPECT_EQ(host.statuses[1], "File Integrity Confirmed");
}

TEST_F(IntegrityRunTest, WithoutTamperPreventionNothingIsChecked) {
  session.options.integrityCheckOn = 0;
  RunResult r = runswat(session, host, processes, {}, clock);
  EXPECT_EQ(r.integrity, 0);
  EXPECT_TRUE(r.modelStarted);
  for (const auto& s : host.statuses) EXPECT_NE(s, "Checking File Intregrity");
}

}  // namespace
}  // namespace zel
