#pragma once

#include <gtest/gtest.h>

#include "core/app/runrecord.h"
#include "core/app/session.h"
#include "support/fakeclock.h"
#include "support/fakehost.h"
#include "support/fakeprocesses.h"
#include "support/tempdir.h"

namespace zel::test {

// The set-up most tests of the rules share: a temporary application folder
// (bin/, soils/, plans/), a host that records what the planner would see, a
// clock at a fixed time, the programs a run starts (really, unless a test
// scripts them), and a session
// that runs from that folder. A test's own SetUp adds its plan and
// installation files.
struct AppFolderTest : ::testing::Test {
  TempAppDir app;
  FakeHost host;
  FakeClock clock;
  FakeProcesses processes;
  Session session;
  RunRecord record;  // what the writers and the reports of a test's run found

  AppFolderTest() { session.appDir = app.path(); }
};

}  // namespace zel::test
