#include "gui/results/resultcharts.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QResizeEvent>

#include "gui/results/charts.h"

ResultCharts::ResultCharts(QWidget* parent) : QTabWidget(parent) {
  setObjectName("resultCharts");
  const char* names[] = {"chartTotalP", "chartRunoff", "chartForage", "chartYears"};
  const char* titles[] = {"Total P", "Runoff && sediment", "Forage", "Years"};
  for (int i = 0; i < 4; ++i) {
    auto* v = new QChartView;
    v->setObjectName(names[i]);
    v->setRenderHint(QPainter::Antialiasing);
    v->setMinimumHeight(260);
    views_[i] = v;
    addTab(v, titles[i]);
  }
}

QChartView* ResultCharts::view(int index) const {
  return views_[index];
}

void ResultCharts::showFigures(const zel::ReportFigures& f, double minimumForage) {
  QChart* made[] = {charts::totalP(f), charts::runoffSediment(f), charts::forage(f, minimumForage),
                    charts::totalPByYear(f)};
  for (int i = 0; i < 4; ++i) {
    QChart* old = views_[i]->chart();
    views_[i]->setChart(made[i]);
    // The view gives the chart it showed back to its caller.
    delete old;
    // A chart set on a view already shown takes the view's size only at its
    // next resize; give it the size now.
    QResizeEvent resize(views_[i]->size(), views_[i]->size());
    QCoreApplication::sendEvent(views_[i], &resize);
  }
  shown_ = true;
}
