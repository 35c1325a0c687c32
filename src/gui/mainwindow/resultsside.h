#pragma once

#include <QObject>
#include <QString>

#include "core/app/session.h"
#include "core/base/host.h"
#include "core/results/reportfigures.h"

class CompareWindow;
class PlanDocument;
class QBoxLayout;
class QScrollArea;
class QWidget;
class ResultCharts;
class ResultsPanel;

// The results side of the main window: the panel and the charts of the last
// run, whether they still belong to the plan on the window, the report as
// PDF or on paper, the report in the program's own viewer, and Compare.
class ResultsSide : public QObject {
  Q_OBJECT
 public:
  ResultsSide(zel::Session& session, zel::Host& host, const PlanDocument& document,
              QWidget* window);

  QScrollArea* pane() const { return scroll_; }
  // Side by side (the results beside the plan) or stacked (in a tab).
  void setStacked(bool stacked);
  ResultsPanel* panel() const { return panel_; }
  ResultCharts* charts() const { return charts_; }
  CompareWindow* compareWindow() const { return compare_; }

  // curveNumber: the run's, as the window's hidden label shows it (for the report).
  void showFigures(const zel::ReportFigures& f, const QString& curveNumber = {});
  void showNoReport();
  // After each change of the plan: the figures and charts say when they are
  // out of date, and the report commands follow.
  void planChanged();
  // The figures on show were run from the plan now on the window.
  bool reportIsCurrent() const;

  // Writes the last run's report as a PDF; false (and a box) when it cannot.
  bool exportPdf(const QString& path);
  void exportPdfAsked();
  void printReport();
  void openCompare();

 signals:
  // Save Report as PDF and Print may have become possible or impossible.
  void reportAvailabilityChanged(bool available);

 private:
  // Why the report cannot be given now; empty when it can.
  std::string reportRefusal() const;

  zel::Session& session_;
  zel::Host& host_;
  const PlanDocument& document_;
  QWidget* window_;
  QScrollArea* scroll_ = nullptr;
  QBoxLayout* layout_ = nullptr;
  ResultsPanel* panel_ = nullptr;
  ResultCharts* charts_ = nullptr;
  CompareWindow* compare_ = nullptr;
  zel::Plan ranPlan_;    // the plan as the figures on show were run
  QString curveNumber_;  // of that run, for the report
  bool available_ = false;
};
