#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "core/app/session.h"
#include "core/base/host.h"
#include "core/run/comparison.h"
#include "gui/results/charts.h"

class QChartView;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

// Scenario comparison: the plan on the main window and up to three saved
// plans, run with the same options and weather, each in a working folder of
// its own; their annual figures side by side, their monthly Total P on one
// chart, and the inputs that differ.
class CompareWindow : public QWidget {
  Q_OBJECT
 public:
  CompareWindow(zel::Session& session, zel::Host& host, QWidget* parent = nullptr);

  // The name the plan on the window goes by (its file's name, say).
  void setCurrentPlanName(std::function<QString()> f) { currentName_ = std::move(f); }
  // Shows the plan on the window under its present name.
  void refreshCurrent() { refreshList(); }

  // Adds a saved plan; false (and a box) when there is no room or it cannot be read.
  bool addPlanFile(const QString& path);
  void removePlan(int row);
  int planCount() const;

  // Runs every plan and shows the outcome.
  void runComparison();
  const std::vector<zel::ComparedPlan>& compared() const { return compared_; }

  QTableWidget* table() const { return table_; }
  QTableWidget* differences() const { return differences_; }
  QChartView* chart() const { return chart_; }
  // The monthly chart on a logarithmic scale (or back on a linear one).
  void setLogScale(bool on);

 private:
  void addAsked();
  void refreshList();
  void showOutcome();
  void drawChart();

  zel::Session& session_;
  zel::Host& host_;
  std::function<QString()> currentName_;
  std::vector<QString> files_;  // the saved plans, in the order added
  std::vector<zel::ComparedPlan> compared_;
  QListWidget* list_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* remove_ = nullptr;
  QPushButton* run_ = nullptr;
  QLabel* progress_ = nullptr;
  QTableWidget* table_ = nullptr;
  QChartView* chart_ = nullptr;
  QCheckBox* logScale_ = nullptr;
  std::vector<charts::PSeries> series_;  // the compared plans' monthly Total P
  QTableWidget* differences_ = nullptr;
};
