#include "gui/common/qthost.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "gui/common/busyguard.h"
#include "support/tempdir.h"

namespace {

// The model's run as the windows make it: the window processes inside the host's wait.
zel::ProcessOutcome runIn(QtHost& host, const std::string& program, const std::string& dir) {
  zel::ProcessOutcome outcome;
  host.whileCancellable("Wait one Moment, SWAT Running", [&](const zel::CancelSource* cancel) {
    outcome = windowProcesses().run({program, {}, dir, std::nullopt}, cancel);
  });
  return outcome;
}

TEST(QtHostTest, RunsAProgramInItsFolderAndWaitsForIt) {
  zel::test::TempAppDir app;
  zel::test::writeScript(app.file("bin/model"), "sleep 0.2; pwd > where.txt");
  QtHost host;
  EXPECT_TRUE(runIn(host, app.file("bin/model"), app.file("bin")).succeeded());
  EXPECT_EQ(app.read("bin/where.txt"), app.file("bin") + "\n");
  EXPECT_FALSE(BusyGuard::instance().busy());
}

TEST(QtHostTest, AProgramThatCannotStartIsReported) {
  zel::test::TempAppDir app;
  QtHost host;
  EXPECT_FALSE(runIn(host, app.file("bin/missing.exe"), app.file("bin")).started);
  app.write("bin/not-executable", "data");
  EXPECT_FALSE(runIn(host, app.file("bin/not-executable"), app.file("bin")).started);
}

TEST(QtHostTest, CancelInTheWaitEndsTheModel) {
  zel::test::TempAppDir app;
  zel::test::writeScript(app.file("bin/model"), "sleep 30; echo late > late.txt");
  QtHost host;
  bool dialogShown = false;
  // The planner presses Cancel in the wait's dialog once it shows.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QProgressDialog*>(w);
      if (dialog && dialog->isVisible()) {
        dialogShown = true;
        EXPECT_EQ(dialog->labelText(), "Wait one Moment, SWAT Running");
        if (auto* cancel = dialog->findChild<QPushButton*>())
          QTest::mouseClick(cancel, Qt::LeftButton);
      }
    }
  });
  poll.start(100);
  QElapsedTimer clock;
  clock.start();
  const zel::ProcessOutcome outcome = runIn(host, app.file("bin/model"), app.file("bin"));
  EXPECT_TRUE(dialogShown);
  EXPECT_TRUE(outcome.cancelled);
  EXPECT_FALSE(outcome.succeeded());
  EXPECT_LT(clock.elapsed(), 10000);
  EXPECT_FALSE(app.exists("bin/late.txt"));
  EXPECT_FALSE(BusyGuard::instance().busy());
}

TEST(QtHostTest, StatusReplacesTheBoxText) {
  QPlainTextEdit box;
  box.setPlainText("Ready");
  QtHost host;
  host.setStatusBox(&box);
  host.setStatus("Checking Entries");
  EXPECT_EQ(box.toPlainText(), "Checking Entries");
  EXPECT_EQ(host.status(), "Checking Entries");
}

TEST(QtClockTest, TellsTheDateAndTime) {
  QtClock clock;
  const zel::Stamp s = clock.now();
  EXPECT_FALSE(s.shortDate.empty());
  EXPECT_FALSE(s.longTime.empty());
}

TEST(QtHostTest, AWaitThatIsAlreadyOverNeedsNoDialog) {
  QtHost host;
  int polls = 0;
  EXPECT_TRUE(host.waitUntil([&] { return ++polls > 0; }, "Waiting for another run to finish"));
  EXPECT_EQ(polls, 1);
}

TEST(QtHostTest, AWaitEndsWhenTheOtherRunFinishes) {
  QtHost host;
  int polls = 0;
  EXPECT_TRUE(host.waitUntil([&] { return ++polls >= 3; }, "Waiting for another run to finish"));
  EXPECT_EQ(host.status(), "Waiting for another run to finish");
}

}  // namespace

#include <sys/stat.h>
#include <unistd.h>

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>

namespace {

TEST(QtHostTest, WhileTheModelRunsClicksAreRefused) {
  zel::test::TempAppDir app;
  // The model runs until the test lets it go through a named pipe.
  const std::string pipe = app.file("bin/go");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  zel::test::writeScript(app.file("bin/model"), "read x < go");
  QPushButton button("Save");
  button.show();
  int clicks = 0;
  QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
  bool busyDuringRun = false;
  // The first thing the wait's event loop does, while the model waits.
  QTimer::singleShot(0, [&] {
    busyDuringRun = BusyGuard::instance().busy();
    QTest::mouseClick(&button, Qt::LeftButton);
    std::ofstream(pipe) << "go\n";
  });
  QtHost host;
  EXPECT_TRUE(runIn(host, app.file("bin/model"), app.file("bin")).succeeded());
  EXPECT_TRUE(busyDuringRun);
  EXPECT_EQ(clicks, 0);
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

// The batch's wait for its next result: window events run meanwhile (here the
// one that makes the result), and the wait ends when the descriptor is ready.
TEST(QtHostTest, TheWaitForADescriptorKeepsTheWindowsAlive) {
  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  bool eventRan = false;
  QTimer::singleShot(0, [&] {
    eventRan = true;
    EXPECT_EQ(::write(pipe[1], "x", 1), 1);
  });
  QtHost host;
  host.waitForInput({-1, pipe[0]});
  EXPECT_TRUE(eventRan);
  ::close(pipe[0]);
  ::close(pipe[1]);
}

}  // namespace
