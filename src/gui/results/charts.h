#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <vector>

#include "core/results/reportfigures.h"

class QChart;

// The charts of a run, drawn from the report's own figures (ReportFigures),
// so that a chart never disagrees with the report.
namespace charts {

// One plan's monthly Total P in an overlay.
// The report gives forage in dry tons; the planner types pounds per acre.
inline constexpr double kLbPerTon = 2000.0;

struct PSeries {
  QString name;
  std::array<double, 12> monthTotalP{};
  double allocation = 0;  // lb/acre/year; 0 when the plan sets none
};

// Monthly Total P loss (lb/acre) as bars, with the allocation's monthly share
// (a twelfth of the yearly allocation) as a line when the plan sets one.
QChart* totalP(const zel::ReportFigures& f);

// Total P (lb/acre) of each simulated year as bars, with the yearly
// allocation as a line when the plan sets one.
QChart* totalPByYear(const zel::ReportFigures& f);

// Monthly runoff (in) as bars and sediment (t/acre) as a line on its own axis.
QChart* runoffSediment(const zel::ReportFigures& f);

// Available forage (dry ton/acre) month by month against the plan's minimum
// dry forage (lb/acre, shown in ton/acre). minimumLbPerAcre < 0: no line.
QChart* forage(const zel::ReportFigures& f, double minimumLbPerAcre);

// Several plans' monthly Total P as lines on one chart.
// logScale: a logarithmic scale, so that one plan with large losses does not
// flatten the others (months without loss sit at the scale's floor).
QChart* totalPOverlay(const std::vector<PSeries>& plans, bool logScale = false);

// A distinct colour per plan of a comparison.
QColor planColour(std::size_t index);

// The month names on the charts' axes.
QStringList monthNames();

}  // namespace charts
