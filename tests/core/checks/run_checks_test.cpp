#include <gtest/gtest.h>

#include <algorithm>

#include "core/run/pipeline.h"
#include "support/appfolder.h"
#include "support/fakehost.h"
#include "support/fakeprocesses.h"
#include "support/tempdir.h"

namespace zel {
namespace {

struct RunChecksTest : test::AppFolderTest {
  void SetUp() override {
    session.options.integrityCheckOn = 0;
    processes.onRun = [](const ProcessRequest&) { return test::FakeProcesses::succeeded(); };
    // A fresh plan: no owner, so the checks stop it.
  }

  bool checked() const {
    return std::find(host.statuses.begin(), host.statuses.end(), "Checking Entries") !=
           host.statuses.end();
  }
};

TEST_F(RunChecksTest, APlanFailingTheChecksStopsBeforeTheModel) {
  app.write("bin/basins.sbs", "old");
  RunResult r = runswat(session, host, processes, {}, clock);
  EXPECT_EQ(r.checks, 1);
  EXPECT_FALSE(r.modelStarted);
  EXPECT_TRUE(processes.requests.empty());
  EXPECT_TRUE(app.exists("bin/basins.sbs"));
  EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"Owner Name Required"});
  EXPECT_EQ(host.status(), "One or more problems found, revise inputs");
}

TEST_F(RunChecksTest, ChecksOffSkipsThem) {
  session.options.inputChecksOn = 0;
  RunResult r = runswat(session, host, processes, {}, clock);
  EXPECT_EQ(r.checks, 0);
  EXPECT_FALSE(checked());
  const auto texts = host.messageTexts();
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "Owner Name Required"), texts.end());
}

}  // namespace
}  // namespace zel
