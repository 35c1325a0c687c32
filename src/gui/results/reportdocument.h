#pragma once

#include <QString>

#include "core/base/plan.h"
#include "core/results/reportfigures.h"
#include "gui/results/resultspanel.h"

class QPagedPaintDevice;

// The report of a run as a printed document: the plan summary, the verdict,
// the annual figures, the month table and the three charts.
struct ReportContent {
  zel::Plan plan;
  zel::ReportFigures figures;
  RunInfo info;
  QString curveNumber;
};

// Paints the report on a PDF writer or a printer; false when the device
// cannot be painted on. Returns the number of pages painted through *pages.
bool paintReport(QPagedPaintDevice& device, const ReportContent& content, int* pages = nullptr);

// Writes the report as a PDF file (A4); false when the file cannot be written.
bool writeReportPdf(const QString& path, const ReportContent& content);
