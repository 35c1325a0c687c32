#include "gui/tools/largestlitter.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "core/app/planfile.h"
#include "core/output/sweeptable.h"
#include "core/run/batchrun.h"
#include "core/run/sweep.h"
#include "mainwindowfixture.h"
#include "support/shippedcopy.h"

namespace {

using zel::test::child;

// The dialog on the shipped plan north-pasture with the shipped model.
struct LargestLitterTest : zel::test::MainWindowFixture {
  void SetUp() override {
    zel::test::copyShippedFiles(ZEL_TEST_APPDIR, app);
    MainWindowFixture::SetUp();
    session.options.integrityCheckOn = 0;
    std::string error;
    ASSERT_TRUE(zel::loadBatchPlan(
        session, std::string(ZEL_TEST_APPDIR) + "/plans/north-pasture.zel", &error));
  }
};

TEST_F(LargestLitterTest, TheToolsMenuOpensTheDialog) {
  QAction* action = window->findChild<QAction*>("largestLitterAction");
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->text(), "Largest Litter Rate…");
  bool inTools = false;
  for (QAction* a : window->menuBar()->actions())
    if (a->menu() && a->text() == "&Tools") inTools = a->menu()->actions().contains(action);
  EXPECT_TRUE(inTools);
}

TEST_F(LargestLitterTest, FindShowsTheRateTheSearchFinds) {
  session.plan.ALLP = "2";
  LargestLitterDialog dialog(session, host, window.get());
  EXPECT_EQ(child<QLineEdit>(dialog, "allocation")->text(), "2");
  child<QLineEdit>(dialog, "allocation")->setText("1.5");
  child<QComboBox>(dialog, "month")->setCurrentIndex(4);
  QTest::mouseClick(child<QPushButton>(dialog, "find"), Qt::LeftButton);
  zel::Session expected = session;
  expected.plan.ALLP = "1.5";
  const zel::MaxLitter m = zel::maxLitter(expected, 4, zel::defaultBatchJobs());
  ASSERT_TRUE(m.problem.empty());
  EXPECT_EQ(child<QLabel>(dialog, "result")->text().toStdString(),
            (QString::fromStdString(zel::describeMaxLitter(m, 4)).trimmed() +
             QString("\n(%1 runs of the model)").arg(m.runs))
                .toStdString());
  // The plan on the window is left as it was.
  EXPECT_EQ(session.plan.ALLP, "2");

  child<QLineEdit>(dialog, "allocation")->setText("none");
  dialog.find();
  EXPECT_EQ(child<QLabel>(dialog, "result")->text().toStdString(),
            "The P allocation must be a number above 0.");
}

TEST_F(LargestLitterTest, EnterFindsApplyWritesTheRateAndTheAnswerShowsWhole) {
  LargestLitterDialog dialog(session, host, window.get());
  dialog.show();
  auto* allocation = child<QLineEdit>(dialog, "allocation");
  auto* apply = child<QPushButton>(dialog, "apply");
  EXPECT_FALSE(apply->isEnabled());
  allocation->setText("1.5");
  child<QComboBox>(dialog, "month")->setCurrentIndex(4);
  allocation->setFocus();
  QTest::keyClick(allocation, Qt::Key_Return);
  auto* result = child<QLabel>(dialog, "result");
  ASSERT_TRUE(result->text().startsWith("Largest litter rate: ")) << result->text().toStdString();
  EXPECT_TRUE(dialog.isVisible());  // Enter found; it did not close the dialog
  QCoreApplication::processEvents();
  // The label has the room its text needs: no line is cut off.
  EXPECT_GE(result->height(), result->heightForWidth(result->width()));
  const int rate = result->text().section(' ', 3, 3).toInt();
  ASSERT_TRUE(apply->isEnabled());
  QTest::mouseClick(apply, Qt::LeftButton);
  EXPECT_EQ(session.plan.months[3].LP, std::to_string(rate));
  EXPECT_FALSE(apply->isEnabled());
  QCoreApplication::processEvents();
  EXPECT_GE(result->height(), result->heightForWidth(result->width()));
}

}  // namespace
