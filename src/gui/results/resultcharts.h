#pragma once

#include <QTabWidget>

#include "core/results/reportfigures.h"

class QChartView;

// The charts of a run in tabs: Total P by month with the allocation's
// monthly share, runoff and sediment, available forage against the minimum,
// and Total P by year against the allocation.
class ResultCharts : public QTabWidget {
  Q_OBJECT
 public:
  explicit ResultCharts(QWidget* parent = nullptr);

  // minimumForage: the plan's MINF in lb/acre, < 0 when it is not a number.
  void showFigures(const zel::ReportFigures& f, double minimumForage);
  bool hasCharts() const { return shown_; }

  QChartView* view(int index) const;

 private:
  QChartView* views_[4] = {};
  bool shown_ = false;
};
