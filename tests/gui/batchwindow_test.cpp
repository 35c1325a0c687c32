#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

#include "gui/common/busyguard.h"
#include "gui/tools/sptools.h"
#include "support/batchfolder.h"
#include "support/fakehost.h"
#include "support/smallinstall.h"
#include "support/tempdir.h"

namespace {

// What the planner could see and do each time the batch lets window events run.
struct WatchingHost : zel::test::FakeHost {
  struct Seen {
    QString label;
    int value;
    int maximum;
    bool visible;
    bool busy;
  };
  std::vector<Seen> seen;
  std::function<void(QProgressDialog*)> during;

  void processEvents() override {
    QApplication::processEvents();
    QProgressDialog* dialog = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QProgressDialog*>(w)) dialog = d;
    if (!dialog) return;
    seen.push_back({dialog->labelText(), dialog->value(), dialog->maximum(), dialog->isVisible(),
                    BusyGuard::instance().busy()});
    if (during) during(dialog);
  }
};

struct BatchWindowTest : ::testing::Test {
  zel::test::TempAppDir app;
  zel::test::TempDir folder;
  WatchingHost host;
  zel::Session session;
  std::unique_ptr<SpTools> window;

  void SetUp() override {
    session.appDir = app.path();
    session.options.integrityCheckOn = false;
    zel::test::writeSmallInstall(app);
    session.modelOverride = zel::test::writeStagedModel(app);
    for (const char* name : {"a.zel", "b.zel", "c.zel"})
      zel::test::writePlanFile(folder.file(name), zel::test::batchPlan());
    window = std::make_unique<SpTools>(session, host);
    // One plan after another, as the options window's batch has always run.
    window->setBatchJobs(1);
    window->show();
  }

  void clickBatch() {
    QTest::mouseClick(window->findChild<QPushButton*>("mybatch"), Qt::LeftButton);
  }
};

TEST_F(BatchWindowTest, ProgressShowsEachFileAndOtherCommandsAreRefused) {
  host.fileChoices.push_back(folder.file("a.zel"));
  session.plan.ALLP = "7";
  session.options.ALLP = "1";
  host.during = [this](QProgressDialog*) {
    // Done would copy the allocation and hide the window.
    QTest::mouseClick(window->findChild<QPushButton*>("Command1"), Qt::LeftButton);
  };
  clickBatch();
  ASSERT_EQ(host.seen.size(), 3U);
  for (int n = 1; n <= 3; ++n) {
    const auto& s = host.seen[static_cast<std::size_t>(n - 1)];
    EXPECT_EQ(s.label, QString("File %1 of 3: %2.zel").arg(n).arg(QChar('a' + n - 1)));
    EXPECT_EQ(s.maximum, 3);
    EXPECT_EQ(s.value, n - 1);
    EXPECT_TRUE(s.visible);
    EXPECT_TRUE(s.busy);
  }
  EXPECT_EQ(session.plan.ALLP, "7");
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(folder.exists("c.out"));
  EXPECT_EQ(host.messageTexts().back(), "Batch Run Complete");
  EXPECT_FALSE(BusyGuard::instance().busy());
  // Afterwards the window takes commands again.
  QTest::mouseClick(window->findChild<QPushButton*>("Command1"), Qt::LeftButton);
  EXPECT_EQ(session.plan.ALLP, "1");
}

TEST_F(BatchWindowTest, CancelStopsAfterTheCurrentPlan) {
  host.fileChoices.push_back(folder.file("b.zel"));
  host.during = [](QProgressDialog* dialog) {
    auto* cancel = dialog->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
  };
  clickBatch();
  EXPECT_TRUE(folder.exists("a.out"));
  EXPECT_FALSE(folder.exists("b.out"));
  EXPECT_EQ(host.seen.size(), 1U);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(host.status(), "Processing file 1 of 3");
}

TEST_F(BatchWindowTest, SeveralAtOnceCountInListOrder) {
  window->setBatchJobs(2);
  // The first plan's model ends last: it waits until the second plan's model
  // has written its output and said so through a named pipe.
  const std::string staged = app.file("staged");
  const std::string pipe = app.file("second-done");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  zel::test::writeScript(
      app.file("slow-model"),
      "if grep -q 0.07000 000010001.hru; then read x < '" + pipe + "'; fi; cp '" + staged +
          "/basins.sbs' '" + staged + "/output.std' . && if mkdir '" + app.file("once") +
          "' 2>/dev/null && ! grep -q 0.07000 000010001.hru; then echo done > '" + pipe + "'; fi");
  session.modelOverride = app.file("slow-model");
  zel::Plan slow = zel::test::batchPlan("Slow");
  slow.slope = "7";
  zel::test::writePlanFile(folder.file("a.zel"), slow);
  zel::test::writePlanFile(folder.file("d.zel"), zel::test::batchPlan("Last"));
  host.fileChoices.push_back(folder.file("a.zel"));
  clickBatch();
  ASSERT_GE(host.seen.size(), 4U);
  int last = 0;
  for (const auto& s : host.seen) {
    // Counted up one file at a time, the label naming the file counted next.
    EXPECT_GE(s.value, last);
    EXPECT_LE(s.value, last + 1);
    last = s.value;
    EXPECT_EQ(s.label, QString("File %1 of 4: %2.zel").arg(s.value + 1).arg(QChar('a' + s.value)));
    EXPECT_TRUE(s.busy);
  }
  EXPECT_EQ(last, 3);
  for (const char* out : {"a.out", "b.out", "c.out", "d.out"}) EXPECT_TRUE(folder.exists(out));
  EXPECT_EQ(session.plan.Owner, "Last");
  EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"Batch Run Complete"});
  EXPECT_FALSE(BusyGuard::instance().busy());
}

TEST_F(BatchWindowTest, CancellingTheFolderDialogDoesNothing) {
  clickBatch();
  EXPECT_EQ(host.fileDialogTitles,
            std::vector<std::string>{"Select a .ZEL file in the directory you wish to process"});
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(host.statuses.empty());
  EXPECT_FALSE(folder.exists("a.out"));
  EXPECT_EQ(window->findChild<QProgressDialog*>(), nullptr);
}

}  // namespace
