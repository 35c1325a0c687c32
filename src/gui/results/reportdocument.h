#pragma once

#include <QString>
#include <vector>

#include "core/base/plan.h"
#include "core/results/reportfigures.h"
#include "gui/results/resultspanel.h"

class QPagedPaintDevice;

// The report of a run as a printed document: the plan summary, the verdict,
// the annual figures, the years over the allocation, the month table, the
// charts, where the weather comes from and a signature block; every page
// numbered.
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

// The plan book of a farm, for a regulator: a cover page (the farm, who
// prepared it, the date, a signature block), the farm table, then each
// field's report as paintReport paints it; every page numbered.
struct PlanBook {
  QString farm;
  QString preparer;
  QString date;
  QStringList tableHeadings;
  std::vector<QStringList> tableRows;
  QStringList summaryLines;  // litter placed and left, the farm's Total P
  std::vector<ReportContent> fields;
};

bool paintPlanBook(QPagedPaintDevice& device, const PlanBook& book, int* pages = nullptr);
bool writePlanBookPdf(const QString& path, const PlanBook& book);
