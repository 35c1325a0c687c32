#pragma once

#include <QMainWindow>
#include <array>
#include <functional>

#include "core/app/session.h"
#include "core/base/host.h"
#include "core/platform/launch.h"
#include "core/results/reportfigures.h"
#include "gui/binding.h"

class QAction;
class QBoxLayout;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class CompareWindow;
class ResultCharts;
class ResultsPanel;
class WindowSet;

// The main window: every plan field bound to the one Plan, the month table,
// the status box and the command buttons.
class MyMain : public QMainWindow {
  Q_OBJECT
 public:
  // launcher starts the accessories and the text editor for a report.
  MyMain(zel::Session& session, zel::Host& host, zel::Launcher& launcher,
         QWidget* parent = nullptr);

  // Shows the plan's fields afresh (after a load, or the checks emptying blanks).
  void refreshFromPlan();

  // Re-runs start-up (the Image2 picture); set by whoever owns start-up.
  void setRestartHandler(std::function<void()> f) { restart_ = std::move(f); }

  struct MonthControls {
    QCheckBox* hay;
    QLineEdit* GR;
    QLineEdit* LN;
    QLineEdit* LP;
    QLineEdit* CN;
    QLineEdit* CP;
  };

  // The about and reference windows opened from here.
  WindowSet& windows() const { return *windows_; }

  QPlainTextEdit* statusBox() const { return mystatus_; }
  QPushButton* button(const char* objectName) const;

  ResultsPanel* resultsPanel() const { return results_; }
  ResultCharts* resultCharts() const { return charts_; }
  QAction* action(const char* objectName) const;

  // The plan file the window shows (empty: none yet) and whether the plan
  // changed since it was loaded, saved or begun.
  const QString& planFile() const { return planFile_; }
  bool isPlanModified() const { return session_.plan != cleanPlan_; }
  // The plan on the window now is the one in path (loaded or saved there).
  void setPlanFile(const QString& path);
  // A plan file was loaded into the window (at start-up, say).
  void planLoaded(const QString& path);

  // The answer to "save the changes first?"; tests replace the box.
  enum class Unsaved { Save, Discard, Cancel };
  void setUnsavedQuestion(std::function<Unsaved()> f) { unsavedQuestion_ = std::move(f); }

  // Shows a run's figures in the results panel and the charts.
  void showFigures(const zel::ReportFigures& f);

  // Writes the last run's report as a PDF; false (and a box) when it cannot.
  bool exportPdf(const QString& path);

  // The recent plans, newest first.
  QStringList recentPlans() const;

  CompareWindow* compareWindow() const { return compare_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildFieldArea();
  QWidget* buildMonthTable();
  QWidget* buildCommandArea();
  QLineEdit* textField(const char* name, std::string zel::Plan::*field, const char* tooltip);
  template <typename Items>
  QComboBox* choiceField(const char* name, std::string zel::Plan::*field, const Items& items,
                         const char* tooltip);
  QLineEdit* monthText(const char* name, int month, std::string zel::MonthRow::*field,
                       const char* tooltip);
  QPushButton* commandButton(const char* name, const char* caption, const char* tooltip);
  // Runs a command unless another one is still running.
  void command(const std::function<void()>& body);

  void onRun();
  void onStockset();
  void arrange();
  bool wideLayout() const;
  void showResults();
  void buildMenus();
  void onPlanEdited();
  void updateTitle();
  void showAllocationNote();
  void showCheckProblem();
  // False when the planner cancels, or chose to save and the save failed.
  bool maySetPlanAside();
  void newPlan();
  void openPlan();
  void openRecent(const QString& path);
  bool savePlan();
  bool savePlanAs();
  void undoStockset();
  void exportPdfAsked();
  void printReport();
  void openCompare();
  void rememberRecent(const QString& path);
  void fillRecentMenu();

  zel::Session& session_;
  zel::Host& host_;
  zel::Launcher& launcher_;
  Bindings bindings_;
  std::array<MonthControls, 12> months_{};
  QPlainTextEdit* mystatus_ = nullptr;
  QLabel* myhide_ = nullptr;
  QLabel* image1_ = nullptr;
  QLabel* image2_ = nullptr;
  std::function<void()> restart_;
  WindowSet* windows_ = nullptr;
  bool running_ = false;

  QScrollArea* planScroll_ = nullptr;
  QScrollArea* resultsScroll_ = nullptr;
  QWidget* resultsPane_ = nullptr;
  QBoxLayout* paneLayout_ = nullptr;
  QSplitter* splitter_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QStackedWidget* layouts_ = nullptr;
  int formWidth_ = 0;

  QString planFile_;
  zel::Plan cleanPlan_;
  zel::Plan ranPlan_;  // the plan as the last figures were run
  ResultsPanel* results_ = nullptr;
  ResultCharts* charts_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  QAction* undoAll_ = nullptr;
  // February–December stocking rates before the last "All".
  std::array<std::string, 11> beforeAll_{};
  std::function<Unsaved()> unsavedQuestion_;
  CompareWindow* compare_ = nullptr;
};
