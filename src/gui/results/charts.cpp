#include "gui/results/charts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QValueAxis>
#include <algorithm>

namespace charts {
namespace {

QChart* newChart(const QString& title) {
  auto* chart = new QChart;
  chart->setTitle(title);
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->setMargins(QMargins(4, 4, 4, 4));
  return chart;
}

QBarCategoryAxis* monthAxis(QChart* chart) {
  auto* axis = new QBarCategoryAxis;
  axis->append(monthNames());
  chart->addAxis(axis, Qt::AlignBottom);
  return axis;
}

QValueAxis* valueAxis(QChart* chart, const QString& title, double top, Qt::Alignment side) {
  auto* axis = new QValueAxis;
  axis->setTitleText(title);
  axis->setRange(0, top > 0 ? top * 1.1 : 1.0);
  axis->setLabelFormat("%.2f");
  axis->applyNiceNumbers();
  chart->addAxis(axis, side);
  return axis;
}

QBarSet* barSet(const QString& name, const std::array<double, 12>& values, QColor colour) {
  auto* set = new QBarSet(name);
  for (double v : values) set->append(v);
  set->setColor(colour);
  set->setBorderColor(colour.darker(120));
  return set;
}

// A line across the twelve month categories, at their centres.
QLineSeries* monthLine(const QString& name, const std::array<double, 12>& values, QColor colour,
                       Qt::PenStyle style = Qt::SolidLine) {
  auto* line = new QLineSeries;
  line->setName(name);
  for (int m = 0; m < 12; ++m) line->append(m, values[static_cast<std::size_t>(m)]);
  QPen pen(colour);
  pen.setWidth(2);
  pen.setStyle(style);
  line->setPen(pen);
  return line;
}

double largest(const std::array<double, 12>& values) {
  return *std::max_element(values.begin(), values.end());
}

void attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
  chart->addSeries(series);
  series->attachAxis(x);
  series->attachAxis(y);
}

}  // namespace

QStringList monthNames() {
  return {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
}

QColor planColour(std::size_t index) {
  static const QColor colours[] = {QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28),
                                   QColor(0x2c, 0xa0, 0x2c), QColor(0x94, 0x67, 0xbd)};
  return colours[index % 4];
}

QChart* totalP(const zel::ReportFigures& f) {
  QChart* chart = newChart("Monthly Total P loss (lb/acre)");
  auto* x = monthAxis(chart);
  auto* bars = new QBarSeries;
  bars->append(barSet("Total P", f.monthTotalP, QColor(0x3b, 0x7d, 0xd8)));
  double top = largest(f.monthTotalP);
  std::array<double, 12> share{};
  if (zel::allocationSet(f)) {
    share.fill(f.allocation / 12.0);
    top = std::max(top, share[0]);
  }
  auto* y = valueAxis(chart, "lb/acre", top, Qt::AlignLeft);
  attach(chart, bars, x, y);
  if (zel::allocationSet(f))
    attach(chart, monthLine("Allocation / 12", share, QColor(0xc0, 0x39, 0x2b), Qt::DashLine), x,
           y);
  return chart;
}

QChart* totalPByYear(const zel::ReportFigures& f) {
  QChart* chart = newChart(QString("Total P by year (%1 of %2 years over the allocation)")
                               .arg(f.yearsOverAllocation())
                               .arg(f.years.size()));
  auto* x = new QBarCategoryAxis;
  auto* set = new QBarSet("Total P");
  const QColor within(0x3b, 0x7d, 0xd8), over(0xc0, 0x39, 0x2b);
  set->setColor(within);
  double top = zel::allocationSet(f) ? f.allocation : 0.0;
  for (std::size_t i = 0; i < f.years.size(); ++i) {
    x->append(QString::number(f.years[i].year));
    set->append(f.years[i].totalP);
    // The years over the allocation stand out.
    if (zel::allocationSet(f) && f.years[i].totalP > f.allocation)
      set->setBarSelected(static_cast<int>(i), true);
    top = std::max(top, f.years[i].totalP);
  }
  set->setSelectedColor(over);
  chart->addAxis(x, Qt::AlignBottom);
  auto* y = valueAxis(chart, "lb/acre", top, Qt::AlignLeft);
  auto* bars = new QBarSeries;
  bars->append(set);
  attach(chart, bars, x, y);
  if (zel::allocationSet(f) && !f.years.empty()) {
    // Across the whole axis: from the first year's category to the last's.
    auto* line = new QLineSeries;
    line->setName("Allocation");
    line->append(-0.5, f.allocation);
    line->append(static_cast<double>(f.years.size()) - 0.5, f.allocation);
    QPen pen(over);
    pen.setWidth(2);
    pen.setStyle(Qt::DashLine);
    line->setPen(pen);
    auto* lineX = new QValueAxis;
    lineX->setRange(-0.5, static_cast<double>(f.years.size()) - 0.5);
    lineX->setVisible(false);
    chart->addAxis(lineX, Qt::AlignBottom);
    attach(chart, line, lineX, y);
  }
  return chart;
}

QChart* runoffSediment(const zel::ReportFigures& f) {
  QChart* chart = newChart("Monthly runoff and sediment");
  auto* x = monthAxis(chart);
  auto* bars = new QBarSeries;
  bars->append(barSet("Runoff (in)", f.monthRunoff, QColor(0x4a, 0x90, 0xc2)));
  auto* yRunoff = valueAxis(chart, "Runoff (in)", largest(f.monthRunoff), Qt::AlignLeft);
  attach(chart, bars, x, yRunoff);
  auto* ySediment = valueAxis(chart, "Sediment (t/acre)", largest(f.monthSediment), Qt::AlignRight);
  ySediment->setLabelFormat("%.4f");
  attach(chart, monthLine("Sediment (t/acre)", f.monthSediment, QColor(0x8b, 0x5a, 0x2b)), x,
         ySediment);
  return chart;
}

QChart* forage(const zel::ReportFigures& f, double minimumLbPerAcre) {
  QChart* chart = newChart("Available forage against the plan's minimum");
  auto* x = monthAxis(chart);
  auto* bars = new QBarSeries;
  // In the unit the planner types the minimum in.
  std::array<double, 12> available{};
  for (std::size_t m = 0; m < 12; ++m) available[m] = f.monthForage[m] * kLbPerTon;
  bars->append(barSet("Available dry forage (lb/acre)", available, QColor(0x5a, 0xa0, 0x3c)));
  double top = largest(available);
  std::array<double, 12> minimum{};
  const bool hasMinimum = minimumLbPerAcre >= 0;
  if (hasMinimum) {
    minimum.fill(minimumLbPerAcre);
    top = std::max(top, minimum[0]);
  }
  auto* y = valueAxis(chart, "dry lb/acre", top, Qt::AlignLeft);
  y->setLabelFormat("%.0f");
  attach(chart, bars, x, y);
  if (hasMinimum)
    attach(chart,
           monthLine(QString("Minimum dry forage (%1 lb/acre)").arg(minimumLbPerAcre), minimum,
                     QColor(0xc0, 0x39, 0x2b), Qt::DashLine),
           x, y);
  return chart;
}

QChart* totalPOverlay(const std::vector<PSeries>& plans, bool logScale) {
  QChart* chart = newChart("Monthly Total P loss (lb/acre)");
  auto* x = monthAxis(chart);
  double top = 0;
  double smallest = 0;  // the smallest loss above 0
  for (const auto& p : plans) {
    top = std::max({top, largest(p.monthTotalP), p.allocation / 12.0});
    for (double v : p.monthTotalP)
      if (v > 0 && (smallest == 0 || v < smallest)) smallest = v;
  }
  QAbstractAxis* y = nullptr;
  double floor = 0;
  if (logScale && top > 0) {
    floor = (smallest > 0 ? smallest : top) / 2;
    auto* axis = new QLogValueAxis;
    axis->setTitleText("lb/acre (logarithmic)");
    axis->setBase(10);
    axis->setLabelFormat("%g");
    axis->setRange(floor, top * 1.5);
    chart->addAxis(axis, Qt::AlignLeft);
    y = axis;
  } else {
    y = valueAxis(chart, "lb/acre", top, Qt::AlignLeft);
  }
  auto shown = [floor](std::array<double, 12> values) {
    for (double& v : values) v = std::max(v, floor);
    return values;
  };
  for (std::size_t i = 0; i < plans.size(); ++i)
    attach(chart, monthLine(plans[i].name, shown(plans[i].monthTotalP), planColour(i)), x, y);
  // Each allocation once, as its monthly share, dashed in the colour of the
  // first plan that sets it.
  std::vector<double> drawn;
  for (std::size_t i = 0; i < plans.size(); ++i) {
    const double allocation = plans[i].allocation;
    if (allocation <= 0 || std::find(drawn.begin(), drawn.end(), allocation) != drawn.end())
      continue;
    drawn.push_back(allocation);
    std::array<double, 12> share{};
    share.fill(allocation / 12.0);
    attach(chart,
           monthLine(QString("Allocation %1 lb/acre/year, a twelfth a month").arg(allocation),
                     shown(share), planColour(i), Qt::DashLine),
           x, y);
  }
  return chart;
}

}  // namespace charts
