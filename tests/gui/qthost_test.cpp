#include "qthost.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "busyguard.h"
#include "support/tempdir.h"

namespace {

TEST(QtHostTest, RunsAProgramInItsFolderAndWaitsForIt) {
  zel::test::TempAppDir app;
  zel::test::writeScript(app.file("bin/model"), "sleep 0.2; pwd > where.txt");
  QtHost host;
  EXPECT_TRUE(host.runAndWait(app.file("bin/model"), app.file("bin")));
  EXPECT_EQ(app.read("bin/where.txt"), app.file("bin") + "\n");
  EXPECT_FALSE(BusyGuard::instance().busy());
}

TEST(QtHostTest, AProgramThatCannotStartIsReported) {
  zel::test::TempAppDir app;
  QtHost host;
  EXPECT_FALSE(host.runAndWait(app.file("bin/missing.exe"), app.file("bin")));
  app.write("bin/not-executable", "data");
  EXPECT_FALSE(host.runAndWait(app.file("bin/not-executable"), app.file("bin")));
}

TEST(QtHostTest, StatusReplacesTheBoxText) {
  QPlainTextEdit box;
  box.setPlainText("Ready");
  QtHost host;
  host.setStatusBox(&box);
  host.setStatus("Checking Entries");
  EXPECT_EQ(box.toPlainText(), "Checking Entries");
  EXPECT_EQ(host.status(), "Checking Entries");
  const zel::Stamp s = host.now();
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

#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

TEST(QtHostTest, WhileTheModelRunsClicksAreRefused) {
  zel::test::TempAppDir app;
  zel::test::writeScript(app.file("bin/model"), "sleep 0.4");
  QPushButton button("Save");
  button.show();
  int clicks = 0;
  QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
  bool busyDuringRun = false;
  QTimer::singleShot(100, [&] {
    busyDuringRun = BusyGuard::instance().busy();
    QTest::mouseClick(&button, Qt::LeftButton);
  });
  QtHost host;
  EXPECT_TRUE(host.runAndWait(app.file("bin/model"), app.file("bin")));
  EXPECT_TRUE(busyDuringRun);
  EXPECT_EQ(clicks, 0);
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
