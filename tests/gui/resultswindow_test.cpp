#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "core/app/planfile.h"
#include "core/base/textfile.h"
#include "gui/results/resultcharts.h"
#include "gui/results/resultspanel.h"
#include "mainwindowfixture.h"
#include "support/batchfolder.h"
#include "support/smallinstall.h"

namespace {

using zel::test::child;

// Figures like a run's: Total P 3 against an allocation of 2.
zel::ReportFigures figures(double totalP, double allocation) {
  zel::ReportFigures f;
  f.hasTable = true;
  f.totalP = totalP;
  f.allocation = allocation;
  f.pct = (totalP - allocation) / allocation * 100.0;
  f.annualRunoff = 4.125;
  f.annualSediment = 0.0125;
  f.annualForage = 1.5;
  for (std::size_t m = 0; m < 12; ++m) {
    f.monthTotalP[m] = totalP / 12.0;
    f.monthForage[m] = 0.1 * static_cast<double>(m);
  }
  return f;
}

struct ResultsWindowTest : zel::test::MainWindowFixture {
  std::vector<MyMain::Unsaved> answers;
  int questions = 0;

  void SetUp() override {
    MainWindowFixture::SetUp();
    window->setUnsavedQuestion([this] {
      ++questions;
      if (answers.empty()) return MyMain::Unsaved::Cancel;
      auto a = answers.front();
      answers.erase(answers.begin());
      return a;
    });
  }

  std::string savePlanFile(const char* name, const zel::Plan& plan) {
    const std::string path = app.file(std::string("plans/") + name);
    EXPECT_TRUE(zel::writeTextFile(path, zel::planFileLines(plan, "Ready")));
    return path;
  }

  void type(const char* field, const char* text) {
    auto* edit = child<QLineEdit>(*window, field);
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
};

TEST_F(ResultsWindowTest, ThePanelShowsTheFiguresAndTheVerdictInColour) {
  struct Case {
    double totalP, allocation;
    QString verdict, share, colour;
  };
  const std::vector<Case> cases = {
      {3, 2, "Allocation exceeded by 50.0%", "150.0%", "#8a1f1f"},
      {1, 2, "Within allocation (50.0% of allocation)", "50.0%", "#1e5e1e"},
      {1, 0.0001, "No allocation set", "–", "#7a5a00"},
  };
  ResultsPanel* panel = window->resultsPanel();
  for (const auto& c : cases) {
    window->showFigures(figures(c.totalP, c.allocation));
    EXPECT_EQ(panel->text("verdict"), c.verdict);
    EXPECT_EQ(panel->text("share"), c.share);
    EXPECT_TRUE(child<QLabel>(*panel, "verdict")->styleSheet().contains(c.colour));
  }
  EXPECT_EQ(panel->text("totalP"), "1.00");
  EXPECT_EQ(panel->text("allocation"), "not set (0)");
  EXPECT_EQ(panel->text("runoff"), "4.13");
  EXPECT_EQ(panel->text("sediment"), "0.013");
  // Forage in the minimum's unit: 1.5 dry ton/acre.
  EXPECT_EQ(panel->text("forage"), "3000");
  EXPECT_EQ(panel->text("dataset"), "Radidavo 75-90");
  EXPECT_TRUE(panel->text("plan").startsWith("(unsaved plan)"));
  // The charts carry the same months: Total P, and the allocation's share only when set.
  ResultCharts* charts = window->resultCharts();
  EXPECT_TRUE(charts->hasCharts());
  EXPECT_EQ(charts->view(0)->chart()->series().size(), 1);
  // Forage alone while the plan's minimum is no number; with it, its line.
  EXPECT_EQ(charts->view(2)->chart()->series().size(), 1);
  session.plan.MINF = "1000";
  window->showFigures(figures(3, 2));
  EXPECT_EQ(charts->view(0)->chart()->series().size(), 2);
  EXPECT_EQ(charts->view(2)->chart()->series().size(), 2);
}

TEST_F(ResultsWindowTest, ThePanelAndTheYearsChartTellTheYearsOverTheAllocation) {
  ResultsPanel* panel = window->resultsPanel();
  zel::ReportFigures f = figures(1.5, 2);
  window->showFigures(f);
  EXPECT_EQ(panel->text("yearsOver"), "–");
  f.years = {{1975, 1.0, 1, 0.1}, {1976, 2.5, 1, 0.1}, {1977, 2.25, 1, 0.1}};
  window->showFigures(f);
  EXPECT_EQ(panel->text("yearsOver"), "2 of 3 (worst 1976: 2.50 lb/acre)");
  QChart* years = window->resultCharts()->view(3)->chart();
  EXPECT_EQ(years->title(), "Total P by year (2 of 3 years over the allocation)");
  // The bars and the allocation's line.
  EXPECT_EQ(years->series().size(), 2);
}

TEST_F(ResultsWindowTest, AnEditMarksTheFiguresOutOfDate) {
  window->showFigures(figures(1, 2));
  EXPECT_FALSE(window->resultsPanel()->outOfDate());
  type("Owner", "A");
  EXPECT_TRUE(window->resultsPanel()->outOfDate());
  EXPECT_TRUE(window->resultsPanel()->text("state").startsWith("Out of date"));
}

TEST_F(ResultsWindowTest, TitleNamesThePlanAndMarksChanges) {
  const std::string path = savePlanFile("field.zel", zel::test::soundPlan());
  host.fileChoices.push_back(path);
  QTest::mouseClick(child<QPushButton>(*window, "Load"), Qt::LeftButton);
  EXPECT_EQ(window->windowTitle(),
            "field.zel - ZEL Calculator - Lake Zuzar/Radidavo Basin Version 2.0");
  EXPECT_FALSE(window->isPlanModified());
  type("Owner", "B");
  EXPECT_TRUE(window->windowTitle().startsWith("*field.zel - "));
  // Ctrl+S saves to the file it came from, without a dialog.
  window->action("actionSave")->trigger();
  EXPECT_EQ(host.fileDialogTitles.size(), 1U);
  EXPECT_FALSE(window->isPlanModified());
  EXPECT_TRUE(window->windowTitle().startsWith("field.zel - "));
  zel::Session reread;
  reread.appDir = app.path();
  ASSERT_TRUE(zel::loadBatchPlan(reread, path, nullptr));
  EXPECT_EQ(reread.plan.Owner, "B");
  EXPECT_EQ(window->recentPlans().front().toStdString(), path);
}

TEST_F(ResultsWindowTest, UnsavedChangesAreAskedAboutBeforeLoadNewAndClose) {
  const std::string other = savePlanFile("other.zel", zel::test::soundPlan());
  type("Owner", "Edited");
  // Cancel: the load never opens its dialog and the edits stay.
  host.fileChoices.push_back(other);
  window->action("actionOpen")->trigger();
  EXPECT_EQ(questions, 1);
  EXPECT_TRUE(host.fileDialogTitles.empty());
  EXPECT_EQ(session.plan.Owner, "Edited");
  window->action("actionNew")->trigger();
  EXPECT_EQ(session.plan.Owner, "Edited");
  QCloseEvent close;
  QApplication::sendEvent(window.get(), &close);
  EXPECT_FALSE(close.isAccepted());
  // Discard: the load goes ahead.
  answers = {MyMain::Unsaved::Discard};
  window->action("actionOpen")->trigger();
  EXPECT_EQ(session.plan.Owner, zel::test::soundPlan().Owner);
  EXPECT_EQ(questions, 4);
  // Nothing changed since: no question.
  window->action("actionNew")->trigger();
  EXPECT_EQ(questions, 4);
  EXPECT_EQ(session.plan, zel::Plan{});
  EXPECT_EQ(window->windowTitle(), "ZEL Calculator - Lake Zuzar/Radidavo Basin Version 2.0");
}

TEST_F(ResultsWindowTest, SaveFirstSavesThenLoads) {
  const std::string other = savePlanFile("other.zel", zel::test::soundPlan());
  type("Owner", "Kept");
  answers = {MyMain::Unsaved::Save};
  host.fileChoices.push_back(app.file("plans/kept.zel"));
  host.fileChoices.push_back(other);
  window->action("actionOpen")->trigger();
  ASSERT_TRUE(app.exists("plans/kept.zel"));
  zel::Session reread;
  ASSERT_TRUE(zel::loadBatchPlan(reread, app.file("plans/kept.zel"), nullptr));
  EXPECT_EQ(reread.plan.Owner, "Kept");
  EXPECT_EQ(session.plan.Owner, zel::test::soundPlan().Owner);
  EXPECT_TRUE(window->windowTitle().startsWith("other.zel - "));
}

TEST_F(ResultsWindowTest, AllCanBeUndoneUntilARateIsEdited) {
  for (std::size_t m = 1; m < 12; ++m) session.plan.months[m].GR = std::to_string(m);
  session.plan.months[0].GR = "0.5";
  window->refreshFromPlan();
  QAction* undo = window->action("actionUndoAll");
  EXPECT_FALSE(undo->isEnabled());
  QTest::mouseClick(child<QPushButton>(*window, "stockset"), Qt::LeftButton);
  for (std::size_t m = 0; m < 12; ++m) EXPECT_EQ(session.plan.months[m].GR, "0.5");
  ASSERT_TRUE(undo->isEnabled());
  undo->trigger();
  for (std::size_t m = 1; m < 12; ++m) EXPECT_EQ(session.plan.months[m].GR, std::to_string(m));
  EXPECT_EQ(child<QLineEdit>(*window, "GR(7)")->text(), "7");
  EXPECT_FALSE(undo->isEnabled());
  // After "All" and an edit of one of the rates, nothing is undone.
  QTest::mouseClick(child<QPushButton>(*window, "stockset"), Qt::LeftButton);
  type("GR(3)", "2");
  EXPECT_FALSE(undo->isEnabled());
}

TEST_F(ResultsWindowTest, ACheckErrorFocusesItsFieldAndIsNamedInTheStatusBox) {
  session.options.integrityCheckOn = 0;
  session.plan = zel::test::soundPlan();
  session.plan.months[2].LP = "lots";
  window->refreshFromPlan();
  window->action("actionRun")->trigger();
  // The error box says what it always said.
  EXPECT_EQ(host.messages.back().text, "Fertilizer rates must be numeric");
  EXPECT_EQ(window->focusWidget(), child<QLineEdit>(*window, "LP(2)"));
  EXPECT_TRUE(window->statusBox()->toPlainText().contains(
      "First problem: March, Litter P2O5: Fertilizer rates must be numeric"));
  // The status the plan file keeps is the checks' own.
  EXPECT_EQ(host.status(), "One or more problems found, revise inputs");
}

// The window opens the report a run asks to show through its launcher, and the
// hidden label keeps the curve number of the last run that chose one.
TEST_F(ResultsWindowTest, ARunShowsItsReportAndItsCurveNumber) {
  zel::test::writeSmallInstall(app);
  session.modelOverride = zel::test::writeStagedModel(app);
  session.options.integrityCheckOn = 0;
  session.options.highDetailOutput = 1;
  session.plan = zel::test::batchPlan();
  window->refreshFromPlan();
  window->action("actionRun")->trigger();
  ASSERT_EQ(launcher.started.size(), 1U);
  EXPECT_EQ(launcher.started[0].program, "xdg-open");
  EXPECT_EQ(launcher.started[0].args, std::vector<std::string>{app.file("bin/output.txt")});
  const QString curveNumber = child<QLabel>(*window, "myhide")->text();
  EXPECT_NE(curveNumber, "Label46");
  EXPECT_TRUE(host.messages.empty());

  // A run the checks stop opens nothing and leaves the label as it was.
  launcher.started.clear();
  session.plan.months[2].LP = "lots";
  window->refreshFromPlan();
  window->action("actionRun")->trigger();
  EXPECT_TRUE(launcher.started.empty());
  EXPECT_EQ(child<QLabel>(*window, "myhide")->text(), curveNumber);

  // An editor that cannot start is told.
  session.plan = zel::test::batchPlan();
  window->refreshFromPlan();
  launcher.startSucceeds = false;
  window->action("actionRun")->trigger();
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages.back().text,
            "No text editor could be started to show " + app.file("bin/output.txt"));
}

TEST_F(ResultsWindowTest, AnAllocationOfZeroIsFlagged) {
  zel::Plan plan = zel::test::soundPlan();
  plan.ALLP = "0";
  const std::string path = savePlanFile("field.zel", plan);
  host.fileChoices.push_back(path);
  window->action("actionOpen")->trigger();
  // A plan file saved without an allocation: the window's 0 stays.
  EXPECT_EQ(session.plan.ALLP, "0");
  EXPECT_TRUE(window->statusBox()->toPlainText().contains("P Allocation is 0"));
  EXPECT_FALSE(child<QLabel>(*window->resultsPanel(), "allocationNote")->isHidden());
  type("ALLP", "2.5");
  EXPECT_TRUE(child<QLabel>(*window->resultsPanel(), "allocationNote")->isHidden());
}

TEST_F(ResultsWindowTest, ThePdfReportHasItsPages) {
  const QString path = QString::fromStdString(app.file("report.pdf"));
  EXPECT_FALSE(window->exportPdf(path));
  EXPECT_EQ(host.messages.back().text,
            "Run the plan first: the report is made from the figures of a run.");
  window->showFigures(figures(3, 2));
  ASSERT_TRUE(window->exportPdf(path));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                bytes.count("/Type /Page/") + bytes.count("/Type /Page "),
            3)  // the plan and its months; the charts; the signature block
      << bytes.left(400).toStdString();
  // A folder that cannot be written to is told.
  EXPECT_FALSE(window->exportPdf(QString::fromStdString(app.file("missing/report.pdf"))));
  EXPECT_EQ(host.messages.back().icon, zel::Icon::Critical);
}

TEST_F(ResultsWindowTest, MenusCarryTheShortcutsAndNoDeveloperOptions) {
  const std::vector<std::pair<const char*, QKeySequence>> shortcuts = {
      {"actionOpen", QKeySequence(Qt::CTRL | Qt::Key_O)},
      {"actionSave", QKeySequence(Qt::CTRL | Qt::Key_S)},
      {"actionSaveAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
      {"actionRun", QKeySequence(Qt::Key_F5)},
      {"actionNew", QKeySequence(QKeySequence::New)},
  };
  for (const auto& [name, keys] : shortcuts) {
    ASSERT_NE(window->action(name), nullptr) << name;
    EXPECT_EQ(window->action(name)->shortcut(), keys) << name;
  }
  for (const char* name : {"actionCompare", "actionFertilizer", "actionCalculator", "actionAbout",
                           "actionExportPdf", "actionPrint", "actionUndoAll"})
    EXPECT_NE(window->action(name), nullptr) << name;
  for (QAction* a : window->findChildren<QAction*>()) {
    EXPECT_FALSE(a->text().contains("Option", Qt::CaseInsensitive)) << a->text().toStdString();
    EXPECT_FALSE(a->text().contains("Login", Qt::CaseInsensitive)) << a->text().toStdString();
  }
}

}  // namespace
