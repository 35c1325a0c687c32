#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <deque>
#include <filesystem>

#include "gui/common/qthost.h"
#include "gui/compare/comparewindow.h"
#include "gui/mymain.h"
#include "gui/results/resultcharts.h"
#include "gui/results/resultspanel.h"
#include "support/expectedchk.h"
#include "support/fakelauncher.h"
#include "support/shippedcopy.h"
#include "support/tempdir.h"

namespace {

// The program's own host with the file dialogs answered from a script; the
// message boxes are real and answered by clicking their buttons.
class ScriptedHost : public QtHost {
 public:
  std::deque<std::string> files;
  std::vector<std::string> titles;
  std::optional<std::string> chooseFile(zel::FileDialogMode, const std::string& title,
                                        const std::string&, const std::string&,
                                        const std::string&) override {
    titles.push_back(title);
    if (files.empty()) return std::nullopt;
    std::string f = files.front();
    files.pop_front();
    return f;
  }
};

// Clicks every message box that opens: No to a question, else OK; keeps the texts.
class BoxAnswerer : public QObject {
 public:
  std::vector<QString> texts;
  BoxAnswerer() {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      texts.push_back(box->text());
      QAbstractButton* b = box->button(QMessageBox::No);
      if (!b) b = box->button(QMessageBox::Ok);
      if (!b) b = box->button(QMessageBox::Discard);
      if (b) QTest::mouseClick(b, Qt::LeftButton);
    });
    timer_.start();
  }

 private:
  QTimer timer_;
};

std::string readFile(const std::string& path) {
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll().toStdString();
}

// Pages of a PDF: its page objects ("/Type /Page", not "/Pages").
int pdfPages(const std::string& bytes) {
  int pages = 0;
  for (std::size_t at = bytes.find("/Type /Page"); at != std::string::npos;
       at = bytes.find("/Type /Page", at + 1))
    if (bytes.compare(at, 12, "/Type /Pages") != 0) ++pages;
  return pages;
}

void screenshot(QWidget& w, const char* name) {
  const QByteArray dir = qgetenv("ZEL_SCREENSHOTS");
  if (dir.isEmpty()) return;
  QApplication::processEvents();
  w.grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
}

// Shortcuts reach only the active window; without a window manager the
// program has to ask for the focus itself.
void activate(QWidget* w) {
  w->raise();
  w->activateWindow();
  QApplication::setActiveWindow(w);
  EXPECT_TRUE(QTest::qWaitForWindowActive(w));
}

struct EndToEnd : ::testing::Test {
  zel::test::TempDir app;
  zel::Session session;
  ScriptedHost host;
  zel::test::FakeLauncher launcher;  // no editor or calculator really starts
  std::unique_ptr<MyMain> window;

  void SetUp() override {
    zel::test::copyShippedFiles(ZEL_TEST_APPDIR, app);
    std::filesystem::create_directories(app.file("plans"));
    for (const char* plan : {"north-pasture.zel", "hay-meadow.zel", "over-allocation.zel"})
      std::filesystem::copy_file(std::string(ZEL_TEST_APPDIR) + "/plans/" + plan,
                                 app.file(std::string("plans/") + plan));
    session.appDir = app.path();
    session.expectedListChecksum = zel::test::stagedListChecksum();
    window = std::make_unique<MyMain>(session, host, launcher);
    host.setStatusBox(window->statusBox());
    host.setPlanChangedHandler([this] { window->refreshFromPlan(); });
    window->setUnsavedQuestion([] { return MyMain::Unsaved::Discard; });
    window->resize(1280, 720);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    activate(window.get());
  }

  void keys(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(window.get(), static_cast<Qt::Key>(key), mods);
    QApplication::processEvents();
  }
};

TEST_F(EndToEnd, LoadRunReadCompareAndExport) {
  BoxAnswerer boxes;

  // Ctrl+O loads the bundled plan; the window names it and takes the allocation it carries.
  host.files.push_back(app.file("plans/north-pasture.zel"));
  keys(Qt::Key_O, Qt::ControlModifier);
  EXPECT_TRUE(window->windowTitle().startsWith("north-pasture.zel - ZEL Calculator"))
      << window->windowTitle().toStdString();
  const QString afterLoad = window->statusBox()->toPlainText();
  EXPECT_TRUE(afterLoad.startsWith("Load Complete")) << afterLoad.toStdString();
  EXPECT_EQ(session.plan.ALLP, "1.5");
  EXPECT_FALSE(afterLoad.contains("P Allocation is 0")) << afterLoad.toStdString();
  EXPECT_FALSE(window->isPlanModified());
  screenshot(*window, "main-1280x720-plan");

  // The planner types the field's allocation: the title shows the change.
  auto* allp = window->findChild<QLineEdit*>("ALLP");
  ASSERT_NE(allp, nullptr);
  allp->setFocus();
  QTest::keyClick(allp, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(allp, "2");
  EXPECT_EQ(session.plan.ALLP, "2");
  EXPECT_TRUE(window->windowTitle().startsWith("*north-pasture.zel"));

  // F5 runs the plan; the verdict box and the question come and go as before.
  keys(Qt::Key_F5);
  ASSERT_GE(boxes.texts.size(), 2U) << (boxes.texts.empty() ? "" : boxes.texts[0].toStdString());
  EXPECT_TRUE(
      boxes.texts[boxes.texts.size() - 2].startsWith("SUCCESS: Total P for this scenario is"));
  EXPECT_EQ(boxes.texts.back(), "Do you wish to see more detailed output?");
  EXPECT_EQ(window->statusBox()->toPlainText(), "Run Complete");

  // The panel shows the report's Total P, to the report's two places.
  ResultsPanel* panel = window->resultsPanel();
  ASSERT_TRUE(panel->hasFigures());
  const std::string report = readFile(app.file("bin/output.txt"));
  const auto annual = report.find("Annual Totals");
  ASSERT_NE(annual, std::string::npos);
  const std::string annualRow = report.substr(annual, report.find("\r\n", annual) - annual);
  const QString totalP = panel->text("totalP");
  EXPECT_TRUE(QString::fromStdString(annualRow).trimmed().endsWith(totalP)) << annualRow;
  EXPECT_EQ(panel->text("allocation"), "2.00");
  EXPECT_TRUE(panel->text("verdict").startsWith("Within allocation"));
  EXPECT_FALSE(panel->outOfDate());
  EXPECT_TRUE(window->resultCharts()->hasCharts());
  screenshot(*window, "main-1280x720");
  window->resize(1920, 1080);
  screenshot(*window, "main-1920x1080");
  for (int tab = 1; tab < 3; ++tab) {
    window->resultCharts()->setCurrentIndex(tab);
    screenshot(*window->resultCharts(), tab == 1 ? "chart-runoff" : "chart-forage");
  }
  window->resultCharts()->setCurrentIndex(0);
  screenshot(*window->resultCharts(), "chart-totalp");

  // Compare the plan on the window with a saved one: bin keeps the run's files.
  const std::string binReport = readFile(app.file("bin/output.txt"));
  const std::string binOutput = readFile(app.file("bin/basins.sbs"));
  activate(window.get());
  keys(Qt::Key_M, Qt::ControlModifier);
  CompareWindow* compare = window->compareWindow();
  ASSERT_NE(compare, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(compare));
  host.files.push_back(app.file("plans/hay-meadow.zel"));
  QTest::mouseClick(compare->findChild<QPushButton*>("addPlan"), Qt::LeftButton);
  EXPECT_EQ(compare->planCount(), 2);
  QTest::mouseClick(compare->findChild<QPushButton*>("runComparison"), Qt::LeftButton);
  ASSERT_EQ(compare->compared().size(), 2U);
  for (const auto& p : compare->compared()) EXPECT_TRUE(p.ok()) << p.name << ": " << p.problem;
  EXPECT_EQ(compare->table()->columnCount(), 2);
  // The plan on the window runs as it did from the window.
  EXPECT_EQ(compare->table()->item(0, 0)->text(), totalP);
  EXPECT_GT(compare->differences()->rowCount(), 0);
  // The two plans and their own allocations (1.5 and 1 on line 14), a twelfth a month.
  EXPECT_EQ(compare->chart()->chart()->series().size(), 4);
  EXPECT_EQ(readFile(app.file("bin/output.txt")), binReport);
  EXPECT_EQ(readFile(app.file("bin/basins.sbs")), binOutput);
  compare->resize(1280, 720);
  screenshot(*compare, "compare-1280x720");
  compare->resize(1920, 1080);
  screenshot(*compare, "compare-1920x1080");
  compare->close();

  // Ctrl+E saves the report as a PDF with its pages.
  const std::string pdf = app.file("plans/north-pasture.pdf");
  host.files.push_back(pdf);
  activate(window.get());
  keys(Qt::Key_E, Qt::ControlModifier);
  const std::string bytes = readFile(pdf);
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.rfind("%PDF", 0), 0U);
  EXPECT_GE(pdfPages(bytes), 2);
  const QByteArray dir = qgetenv("ZEL_SCREENSHOTS");
  if (!dir.isEmpty()) {
    QFile::remove(QString::fromUtf8(dir) + "/report.pdf");
    QFile::copy(QString::fromStdString(pdf), QString::fromUtf8(dir) + "/report.pdf");
  }

  // An edit after the run marks the figures out of date.
  auto* owner = window->findChild<QLineEdit*>("Owner");
  QTest::keyClicks(owner, "x");
  EXPECT_TRUE(panel->outOfDate());
  screenshot(*window, "main-1920x1080-out-of-date");

  // The plan that exceeds its allocation: the warning box, and the panel in red.
  host.files.push_back(app.file("plans/over-allocation.zel"));
  activate(window.get());
  keys(Qt::Key_O, Qt::ControlModifier);
  EXPECT_TRUE(window->windowTitle().startsWith("over-allocation.zel - "));
  keys(Qt::Key_F5);
  EXPECT_TRUE(
      boxes.texts[boxes.texts.size() - 2].startsWith("WARNING: Total P for this scenario is"));
  EXPECT_TRUE(panel->text("verdict").startsWith("Allocation exceeded by"))
      << panel->text("verdict").toStdString();
  EXPECT_FALSE(panel->outOfDate());
  screenshot(*window, "main-1920x1080-over-allocation");
}

}  // namespace
