#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QComboBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocalSocket>
#include <QLogValueAxis>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "core/app/planfields.h"
#include "core/app/planfile.h"
#include "core/base/useinplan.h"
#include "gui/common/textwindow.h"
#include "gui/compare/comparewindow.h"
#include "gui/mainwindow/planinbox.h"
#include "gui/results/charts.h"
#include "mainwindowfixture.h"
#include "support/runprogram.h"
#include "support/smallinstall.h"

namespace {

using zel::test::child;

struct DeskTest : zel::test::MainWindowFixture {
  void SetUp() override {
    MainWindowFixture::SetUp();
    window->setUnsavedQuestion([] { return MyMain::Unsaved::Discard; });
  }

  QString status() const { return window->statusBox()->toPlainText(); }

  void type(const char* field, const char* text) {
    auto* edit = child<QLineEdit>(*window, field);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
  }

  void showPlan(const zel::Plan& plan) {
    session.plan = plan;
    window->refreshFromPlan();
  }

  void runChecksOnly() {
    session.options.integrityCheckOn = false;
    window->action("actionRun")->trigger();
  }
};

// With ZEL_SCREENSHOTS set (a folder), the whole screen as the planner sees it.
void screenshot(const QWidget& w, const QString& name) {
  const QByteArray dir = qgetenv("ZEL_SCREENSHOTS");
  if (dir.isEmpty()) return;
  QApplication::processEvents();
  QScreen* screen = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
  screen->grabWindow(0).save(QString::fromUtf8(dir) + "/" + name + ".png");
}

QRect available(const QWidget& w) {
  const QScreen* screen = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
  return screen->availableGeometry();
}

// Every window of the desk opens within the screen, however small.
TEST_F(DeskTest, WindowsOpenWithinTheScreen) {
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  const QRect room = available(*window);
  EXPECT_TRUE(room.contains(window->frameGeometry()) || window->isMaximized())
      << room.width() << "x" << room.height() << " holds no " << window->frameGeometry().width()
      << "x" << window->frameGeometry().height();
  screenshot(*window, "desk-main");
  window->findChild<QWidget*>("Command3")->setFocus();
  window->action("actionDryForage")->trigger();
  screenshot(*window, "desk-reference");

  window->action("actionCompare")->trigger();
  CompareWindow* compare = window->compareWindow();
  ASSERT_NE(compare, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(compare));
  EXPECT_TRUE(room.contains(compare->frameGeometry()) || compare->isMaximized());
  screenshot(*compare, "desk-compare");
  compare->close();
  window->action("actionUserGuide")->trigger();
  screenshot(*window, "desk-guide");
}

// A size kept from a larger screen is not taken again: the window fits.
TEST_F(DeskTest, ASecondStartKeepsTheWindowOnTheScreen) {
  const QRect room = available(*window);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  window->resize(room.width() * 2, room.height() * 2);
  window->close();
  window = std::make_unique<MyMain>(session, host, launcher);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  EXPECT_TRUE(room.contains(window->frameGeometry()) || window->isMaximized());
}

TEST_F(DeskTest, TheStatusBoxFollowsEveryEditNewAndOpen) {
  // A defined status of an earlier step goes with the first edit.
  host.setStatus("Run Complete");
  type("Owner", "Ann");
  EXPECT_TRUE(status().startsWith("Ready")) << status().toStdString();
  EXPECT_EQ(host.status(), "Ready");

  // The allocation note comes and goes with the allocation.
  EXPECT_TRUE(status().contains("P Allocation is 0"));
  type("ALLP", "2");
  EXPECT_FALSE(status().contains("P Allocation is 0")) << status().toStdString();

  // A failed check's problems go with New.
  zel::Plan plan = zel::test::soundPlan();
  plan.slope = "steep";
  showPlan(plan);
  runChecksOnly();
  EXPECT_TRUE(status().contains("First problem: Average Field Slope (%)"));
  window->action("actionNew")->trigger();
  EXPECT_TRUE(status().startsWith("Ready")) << status().toStdString();
  EXPECT_FALSE(status().contains("First problem"));

  // Opening says which allocation judges the plan.
  const std::string path = app.file("plans/field.zel");
  ASSERT_TRUE(zel::saveplan(zel::test::soundPlan(), "x", path, nullptr));
  host.fileChoices.push_back(path);
  window->action("actionOpen")->trigger();
  EXPECT_TRUE(status().contains("P Allocation in force: ")) << status().toStdString();
}

TEST_F(DeskTest, TheProblemsListGoesAsThePlannerMendsThem) {
  zel::Plan plan = zel::test::soundPlan();
  plan.slope = "steep";
  plan.months[2].LP = "lots";
  showPlan(plan);
  runChecksOnly();
  EXPECT_EQ(host.messages.back().text, "Slope must be numeric");
  EXPECT_EQ(host.messages.back().icon, zel::Icon::Critical);
  EXPECT_TRUE(status().startsWith("One or more problems found, revise inputs"));
  EXPECT_TRUE(status().contains("First problem: Average Field Slope (%): Slope must be numeric"));
  EXPECT_TRUE(status().contains("- March, Litter P2O5: Fertilizer rates must be numeric"))
      << status().toStdString();
  EXPECT_EQ(window->focusWidget(), child<QLineEdit>(*window, "slope"));

  type("slope", "4");
  EXPECT_TRUE(status().contains("First problem: March, Litter P2O5")) << status().toStdString();
  type("LP(2)", "40");
  EXPECT_FALSE(status().contains("problem")) << status().toStdString();
}

// The error box says what it always said; the status box says the sum, the
// limit and the months, and the cursor goes to the month that passed it.
TEST_F(DeskTest, TooMuchNitrogenIsExplainedAtTheRightMonth) {
  zel::Plan plan = zel::test::soundPlan();  // April litter N 40; Warm, 3 t/acre: 150
  plan.months[4].LN = "190";
  plan.months[4].LP = "100";
  showPlan(plan);
  runChecksOnly();
  EXPECT_EQ(host.messages.back().text,
            "Nitrogen appliaction exceedes yield goal requirement of 150");
  EXPECT_EQ(window->focusWidget(), child<QLineEdit>(*window, "LN(4)"));
  EXPECT_TRUE(status().contains("First problem: May, Litter N:"));
  EXPECT_TRUE(
      status().contains("Nitrogen over the year: 230 lb/acre, above the limit of 150 "
                        "lb/acre"))
      << status().toStdString();
  EXPECT_TRUE(status().contains("April Litter N 40, May Litter N 190"));
}

TEST_F(DeskTest, EveryFieldExplainsItselfAndKeepsItsOwnTooltip) {
  for (const auto& f : zel::planFields()) {
    SCOPED_TRACE(std::string(f.member));
    auto* w = child<QWidget>(*window, std::string(f.member).c_str());
    const QString help = w->property("fieldHelp").toString();
    EXPECT_TRUE(help.startsWith(
        QString::fromUtf8(f.ownTooltip.data(), static_cast<int>(f.ownTooltip.size()))));
    EXPECT_TRUE(
        help.contains(QString::fromUtf8(f.meaning.data(), static_cast<int>(f.meaning.size()))));
    EXPECT_EQ(help.contains("Unit: "), !f.unit.empty());
    EXPECT_EQ(w->toolTip().toStdString(), std::string(f.ownTooltip));
  }
  for (const char* cell : {"GR(0)", "LN(5)", "LP(11)", "CN(3)", "CP(7)", "hay(2)"}) {
    const QString help = child<QWidget>(*window, cell)->property("fieldHelp").toString();
    EXPECT_FALSE(help.isEmpty()) << cell;
  }
  EXPECT_TRUE(child<QWidget>(*window, "LP(0)")
                  ->property("fieldHelp")
                  .toString()
                  .contains("Usual range: 0 or more"));
}

// The report commands never give another plan's report.
TEST_F(DeskTest, TheReportIsGivenOnlyForThePlanOnTheWindow) {
  QAction* pdf = window->action("actionExportPdf");
  QAction* print = window->action("actionPrint");
  EXPECT_FALSE(pdf->isEnabled());
  EXPECT_FALSE(print->isEnabled());
  zel::ReportFigures f;
  f.hasTable = true;
  f.totalP = 1;
  f.allocation = 2;
  window->showFigures(f);
  EXPECT_TRUE(pdf->isEnabled());
  EXPECT_TRUE(print->isEnabled());
  type("Owner", "Somebody else");
  EXPECT_FALSE(pdf->isEnabled());
  EXPECT_FALSE(print->isEnabled());
  EXPECT_FALSE(window->exportPdf(QString::fromStdString(app.file("report.pdf"))));
  EXPECT_NE(host.messages.back().text.find("is of an earlier plan ((unsaved plan), run at "),
            std::string::npos)
      << host.messages.back().text;
}

TEST_F(DeskTest, TheGuideOpensFromTheProgramAndFinds) {
  window->action("actionUserGuide")->trigger();
  auto* guide = qobject_cast<TextWindow*>(QApplication::activeWindow());
  if (!guide) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "userGuide" && w->isVisible()) guide = qobject_cast<TextWindow*>(w);
  }
  ASSERT_NE(guide, nullptr);
  const QString text = guide->browser()->toPlainText();
  EXPECT_TRUE(text.contains("ZEL Calculator — User Guide"));
  // The fields' table comes from the same description as the tooltips.
  EXPECT_TRUE(text.contains("Average Field Slope (%)"));
  EXPECT_TRUE(guide->find("allocation"));
  EXPECT_FALSE(guide->find("no such word in the guide"));
  guide->close();
}

TEST_F(DeskTest, NewPutsTheCursorInFieldOwnerAndLongTextsShowTheirStart) {
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  window->activateWindow();
  zel::Plan plan = zel::test::soundPlan();
  plan.planmaker = "A planner with a name far longer than the field is wide, and then some more";
  showPlan(plan);
  EXPECT_EQ(child<QLineEdit>(*window, "planmaker")->cursorPosition(), 0);
  child<QLineEdit>(*window, "STP")->setFocus();
  window->action("actionNew")->trigger();
  EXPECT_EQ(window->focusWidget(), child<QLineEdit>(*window, "Owner"));
}

// Unsaved changes: the box's Discard has its access key.
TEST_F(DeskTest, TheSaveQuestionHasAccessKeys) {
  window = std::make_unique<MyMain>(session, host, launcher);  // with the window's own question
  type("Owner", "Ann");
  QString discardText;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    auto* discard = box->findChild<QPushButton*>("discard");
    ASSERT_NE(discard, nullptr);
    discardText = discard->text();
    discard->click();
  });
  window->action("actionNew")->trigger();
  EXPECT_EQ(discardText, "&Discard");
  EXPECT_EQ(session.plan.Owner, "");
}

// "Use in plan" of the Fertilizer Calculator enters a month as the planner would.
TEST_F(DeskTest, UseInPlanEntersTheAmountsIntoTheirMonth) {
  const std::string answer = window->useInPlan({4, true, "120", "130"});
  EXPECT_EQ(answer, "ok: entered litter N 120 and P2O5 130 lb/acre in May.");
  EXPECT_EQ(session.plan.months[4].LN, "120");
  EXPECT_EQ(session.plan.months[4].LP, "130");
  EXPECT_EQ(child<QLineEdit>(*window, "LN(4)")->text(), "120");
  EXPECT_TRUE(window->isPlanModified());
  window->useInPlan({11, false, "30", "0"});
  EXPECT_EQ(session.plan.months[11].CN, "30");
  EXPECT_EQ(session.plan.months[11].CP, "0");

  // Through a socket as the calculator uses it (one of this test's own, so
  // that no other window takes the requests); what it cannot read is refused.
  const QString name = QString("zel-test-use-in-plan-%1").arg(QCoreApplication::applicationPid());
  PlanInbox inbox([this](const zel::MonthAmounts& a) { return window->useInPlan(a); }, nullptr,
                  name);
  ASSERT_TRUE(inbox.listening());
  const std::vector<std::pair<std::string, std::string>> requests = {
      {zel::formatUseInPlan({0, true, "58", "61"}), "ok: entered litter N 58"},
      {"use-in-plan 12 litter 1 1\n", "refused: "},
      {"use-in-plan 3 litter -5 1\n", "refused: "},
      {"rm -rf\n", "refused: "},
  };
  for (const auto& [request, reply] : requests) {
    SCOPED_TRACE(request);
    QLocalSocket socket;
    socket.connectToServer(name);
    ASSERT_TRUE(QTest::qWaitFor([&] { return socket.state() == QLocalSocket::ConnectedState; }));
    socket.write(QByteArray::fromStdString(request));
    QByteArray got;
    ASSERT_TRUE(QTest::qWaitFor([&] {
      got += socket.readAll();
      return got.contains('\n');
    }));
    EXPECT_TRUE(got.startsWith(QByteArray::fromStdString(reply))) << got.toStdString();
  }
  EXPECT_EQ(session.plan.months[0].LN, "58");
  EXPECT_EQ(session.plan.months[3].LN, "");  // the refused request wrote nothing
}

}  // namespace

namespace {

// zel answers --help and --version wherever they stand, without a window
// system (no display here), and ends.
TEST(ZelProgram, HelpAndVersionPrintAndEnd) {
  const std::string program = std::string(ZEL_TEST_APPDIR) + "/zel";
  struct Case {
    const char* args;
    const char* starts;
  };
  for (const Case& c : {Case{"--help", "Usage: zel [PLAN.zel]"}, Case{"-h", "Usage: zel"},
                        Case{"--version", "zel (ZEL Calculator) "},
                        Case{"plan.zel --version", "zel (ZEL Calculator) "}}) {
    SCOPED_TRACE(c.args);
    std::string out;
    EXPECT_EQ(
        zel::test::runProgram("env -u DISPLAY QT_QPA_PLATFORM=xcb " + program + " " + c.args, &out),
        0);
    EXPECT_EQ(out.rfind(c.starts, 0), 0U) << out;
  }
}

}  // namespace

namespace {

// Compare's chart: the allocation as a dashed twelfth, and on a logarithmic
// scale no plan flattens another and months without loss stay on the chart.
TEST(CompareChart, DrawsTheAllocationAndALogarithmicScale) {
  std::array<double, 12> small{};
  std::array<double, 12> large{};
  small.fill(0.01);
  small[0] = 0;  // a month without loss
  large.fill(50);
  const std::vector<charts::PSeries> plans = {{"small", small, 2.4}, {"large", large, 2.4}};
  for (const bool log : {false, true}) {
    SCOPED_TRACE(log);
    std::unique_ptr<QChart> chart(charts::totalPOverlay(plans, log));
    ASSERT_EQ(chart->series().size(), 3);  // two plans and their one allocation
    auto* allocation = qobject_cast<QLineSeries*>(chart->series().back());
    ASSERT_NE(allocation, nullptr);
    EXPECT_DOUBLE_EQ(allocation->at(5).y(), 0.2);
    const auto axes = chart->axes(Qt::Vertical);
    ASSERT_EQ(axes.size(), 1);
    auto* logAxis = qobject_cast<QLogValueAxis*>(axes.front());
    EXPECT_EQ(logAxis != nullptr, log);
    if (logAxis) {
      auto* first = qobject_cast<QLineSeries*>(chart->series().front());
      EXPECT_GE(first->at(0).y(), logAxis->min());
      EXPECT_LT(logAxis->min(), 0.01);
      EXPECT_GT(logAxis->max(), 50);
    }
  }
}

}  // namespace
