#include "gui/results/reportdocument.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <functional>
#include <memory>

#include "core/base/choices.h"
#include "core/base/fixedfield.h"
#include "core/results/figuretext.h"
#include "core/results/reportparts.h"
#include "gui/results/charts.h"

namespace {

QString q(const std::string& s) {
  return QString::fromStdString(s);
}

QString cell(double value, const char* mask) {
  return q(zel::figureText(value, mask));
}

// A font sized in the document's 96-dpi units, whatever the device's resolution.
QFont font(double points, bool bold = false) {
  QFont f("Sans Serif");
  f.setPixelSize(static_cast<int>(points * 96.0 / 72.0 + 0.5));
  f.setBold(bold);
  return f;
}

// Lays the document out in 96-dpi units whatever the device's resolution.
class Page {
 public:
  // totalPages: the count "Page n of N" names (0: "Page n" alone).
  Page(QPagedPaintDevice& device, QPainter& painter, int totalPages)
      : device_(device), p_(painter), total_(totalPages) {
    scale_ = device.logicalDpiX() / 96.0;
    p_.scale(scale_, scale_);
    const QRect paint = device.pageLayout().paintRectPixels(device.logicalDpiX());
    width_ = paint.width() / scale_;
    // The page number's line stays free at the foot of every page.
    footer_ = QFontMetricsF(font(8)).height() + 6;
    height_ = paint.height() / scale_ - footer_;
  }

  double width() const { return width_; }
  double y = 0;

  void room(double needed) {
    if (y + needed <= height_) return;
    newPage();
  }
  void newPage() {
    numberPage();
    device_.newPage();
    ++pages_;
    y = 0;
  }
  // Ends the last page: its number too.
  void finish() { numberPage(); }
  int pages() const { return pages_; }

  void text(const QString& s, double pointSize, bool bold = false, QColor colour = Qt::black) {
    p_.setFont(font(pointSize, bold));
    p_.setPen(colour);
    const QRectF box(0, y, width_, height_);
    const QRectF used = p_.boundingRect(box, Qt::TextWordWrap, s);
    room(used.height());
    p_.drawText(QRectF(0, y, width_, used.height()), Qt::TextWordWrap, s);
    y += used.height() + 2;
  }

  // A table with a header row; widths in parts of the page width.
  // leftColumns: the columns whose cells stand left (texts), the rest right (figures).
  void table(const QStringList& header, const std::vector<QStringList>& rows,
             const std::vector<double>& widths, double pointSize,
             std::vector<int> leftColumns = {0}) {
    const QFont f = font(pointSize);
    const double rowHeight = QFontMetricsF(f).height() + 4;
    auto drawRow = [&](const QStringList& cells, bool head) {
      room(rowHeight);
      QFont rf = f;
      rf.setBold(head);
      p_.setFont(rf);
      if (head) p_.fillRect(QRectF(0, y, width_, rowHeight), QColor(0xe8, 0xee, 0xf4));
      double x = 0;
      for (int i = 0; i < cells.size(); ++i) {
        const double w = widths[static_cast<std::size_t>(i)] * width_;
        p_.setPen(Qt::black);
        p_.drawText(QRectF(x + 3, y, w - 6, rowHeight),
                    (std::find(leftColumns.begin(), leftColumns.end(), i) != leftColumns.end()
                         ? Qt::AlignLeft
                         : Qt::AlignRight) |
                        Qt::AlignVCenter,
                    cells[i]);
        x += w;
      }
      p_.setPen(QColor(0xc8, 0xc8, 0xc8));
      p_.drawLine(QPointF(0, y + rowHeight), QPointF(width_, y + rowHeight));
      y += rowHeight;
    };
    if (!header.join("").isEmpty()) drawRow(header, true);
    for (const auto& r : rows) drawRow(r, false);
    y += 8;
  }

  void box(const QStringList& lines, QColor background, QColor colour) {
    const QFont f = font(10, true);
    const double lineHeight = QFontMetricsF(f).height();
    const double h = lineHeight * static_cast<double>(lines.size()) + 12;
    room(h);
    p_.fillRect(QRectF(0, y, width_, h), background);
    p_.setFont(f);
    p_.setPen(colour);
    for (int i = 0; i < lines.size(); ++i)
      p_.drawText(QRectF(6, y + 6 + i * lineHeight, width_ - 12, lineHeight), Qt::AlignLeft,
                  lines[i]);
    y += h + 8;
  }

  void chart(QChart* made, double height) {
    room(height);
    // The view owns the chart and lays it out for the size it is drawn at.
    QChartView view(made);
    view.setRenderHint(QPainter::Antialiasing);
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.resize(static_cast<int>(width_), static_cast<int>(height));
    // The chart lays itself out once its view is shown and its posted
    // layout requests have run; nothing shows on the screen.
    view.show();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
      QPainter ip(&image);
      ip.setRenderHint(QPainter::Antialiasing);
      view.render(&ip);
    }
    p_.drawImage(QRectF(0, y, width_, height), image);
    y += height + 8;
  }

 private:
  void numberPage() {
    p_.setFont(font(8));
    p_.setPen(Qt::darkGray);
    const QString n = total_ > 0 ? QString("Page %1 of %2").arg(pages_).arg(total_)
                                 : QString("Page %1").arg(pages_);
    p_.drawText(QRectF(0, height_ + 4, width_, footer_ - 4), Qt::AlignRight | Qt::AlignBottom, n);
  }

  QPagedPaintDevice& device_;
  QPainter& p_;
  int total_ = 0;
  double scale_ = 1;
  double width_ = 0;
  double height_ = 0;
  double footer_ = 0;
  int pages_ = 1;
};

QStringList monthRow(const zel::Plan& plan, const zel::ReportFigures& f, int m) {
  const auto i = static_cast<std::size_t>(m);
  const zel::MonthRow& row = plan.months[i];
  return {q(std::string(zel::kMonthLabels[i])), row.hay == 1 ? "X" : "",
          cell(zel::monthValue(row.GR), "0.0"), cell(zel::monthValue(row.LN), "0"),
          cell(zel::monthValue(row.LP), "0"),   cell(zel::monthValue(row.CN), "0"),
          cell(zel::monthValue(row.CP), "0"),   cell(f.monthPrecip[i], "0.00"),
          cell(f.monthRunoff[i], "0.00"),       cell(f.monthSediment[i], "0.000"),
          cell(f.monthTotalP[i], "0.00"),       cell(f.monthForage[i], "0.00")};
}

void signatureBlock(Page& page, const QString& preparer) {
  page.room(130);
  page.y += 10;
  page.text("Signatures", 12, true);
  page.table({},
             {{"Prepared by", preparer, "Date", ""},
              {"Signature", "", "", ""},
              {"Reviewed by", "", "Date", ""},
              {"Signature", "", "", ""}},
             {0.18, 0.42, 0.12, 0.28}, 10, {0, 1, 2, 3});
}

// One plan's report from its plan summary to its charts.
void paintPlan(Page& page, const ReportContent& c, bool signature) {
  const zel::Plan& p = c.plan;
  const zel::ReportFigures& f = c.figures;

  page.text("ZEL Calculator — phosphorus loss report", 16, true, QColor(0x1e, 0x5e, 0x1e));
  page.text(c.info.plan + "   ·   run " + c.info.when.toString("yyyy-MM-dd hh:mm") +
                "   ·   dataset " + c.info.dataset,
            9, false, Qt::darkGray);
  if (c.info.unsavedChanges)
    page.text("The plan on the window had changes not saved to " + c.info.plan +
                  " when it was run: the figures are those of the plan as shown here.",
              9, true, QColor(0x7a, 0x5a, 0x00));
  if (!c.info.provenance.isEmpty())
    page.text("The figures are " + c.info.provenance + ".", 9, false, Qt::darkGray);
  page.y += 6;

  page.text("Plan", 12, true);
  const std::vector<QStringList> summary = {
      {"Field Owner", q(p.Owner), "Soil Type", q(p.Soil)},
      {"Plan Developer", q(p.planmaker), "Forage Type", q(p.Forage)},
      {"Field Description", q(p.field), "Soil Test P (ppm)", q(p.STP)},
      {"Plan Date", q(p.mydate), "Min Dry Forage (lb/acre)", q(p.MINF)},
      {"Field Area (acres)", q(p.Area), "Forage Yield Goal (t/acre)", q(p.YG)},
      {"Field Slope (%)", q(p.slope), "Slope Length (ft)", q(p.SL)},
      {"UTM Coordinates", q(p.E + "E " + p.N + "N " + p.Datum), "Curve Number", c.curveNumber},
  };
  page.table({}, summary, {0.18, 0.38, 0.25, 0.19}, 9, {0, 1, 2, 3});

  page.text("Verdict", 12, true);
  const bool set = zel::allocationSet(f);
  const auto lines = zel::verdictLines(f);
  QStringList verdict = {q(lines[0]), q(lines[1])};
  if (!set) verdict << "No allocation was set: the verdict compares Total P with 0.0001.";
  const QColor background = !set               ? QColor(0xff, 0xf3, 0xcd)
                            : zel::exceeded(f) ? QColor(0xf8, 0xd7, 0xda)
                                               : QColor(0xdf, 0xf0, 0xd8);
  page.box(verdict, background, Qt::black);

  const auto worst = f.worstYear();
  page.table(
      {"Annual figure", "Value"},
      {{"Total P (lb/acre/year)", cell(f.totalP, "0.00")},
       {"P Allocation (lb/acre/year)", set ? cell(f.allocation, "0.00") : "not set (0)"},
       {"Share of allocation used", set ? q(zel::allocationShare(f)) + "%" : "–"},
       {"Years over the allocation",
        worst ? QString("%1 of %2").arg(f.yearsOverAllocation()).arg(f.years.size())
              : QString("–")},
       {"Worst year (Total P, lb/acre)",
        worst ? QString("%1: %2").arg(worst->year).arg(cell(worst->totalP, "0.00")) : QString("–")},
       {"Precipitation (in)", cell(f.annualPrecip, "0.00")},
       {"Runoff (in)", cell(f.annualRunoff, "0.00")},
       {"Sediment (t/acre)", cell(f.annualSediment, "0.000")},
       {"Available forage, monthly mean (dry ton/acre)", cell(f.annualForage, "0.00")}},
      {0.6, 0.4}, 9);

  page.text("Months", 12, true);
  std::vector<QStringList> rows;
  for (int m = 0; m < 12; ++m) rows.push_back(monthRow(p, f, m));
  const auto totals = zel::managementTotals(p);
  rows.push_back({"Annual Totals", "", "", cell(totals.LN, "0"), cell(totals.LP, "0"),
                  cell(totals.CN, "0"), cell(totals.CP, "0"), cell(f.annualPrecip, "0.00"),
                  cell(f.annualRunoff, "0.00"), cell(f.annualSediment, "0.000"),
                  cell(f.totalP, "0.00"), ""});
  page.text(
      "Stocking rate in AU/acre; litter and commercial N and P2O5 in lb/acre; precipitation "
      "and runoff in inches; sediment in t/acre; Total P in lb/acre; available forage in dry "
      "ton/acre.",
      8, false, Qt::darkGray);
  page.table({"Month", "Hay", "Stocking", "Litter N", "P2O5", "Comm. N", "P2O5", "Precip", "Runoff",
              "Sediment", "Total P", "Forage"},
             rows, {0.13, 0.04, 0.08, 0.08, 0.07, 0.08, 0.07, 0.08, 0.08, 0.1, 0.09, 0.1}, 7.5,
             {0, 1});

  page.newPage();
  page.text("Charts", 12, true);
  const double h = 300;
  page.chart(charts::totalP(f), h);
  page.chart(charts::runoffSediment(f), h);
  page.chart(charts::forage(f, c.info.minimumForage), h);
  if (!f.years.empty()) page.chart(charts::totalPByYear(f), h);
  if (signature) signatureBlock(page, q(p.planmaker));
}

// Paints through paint twice: once to count the pages, once to number them
// "Page n of N".
bool paintNumbered(QPagedPaintDevice& device, int* pages, const std::function<void(Page&)>& paint) {
  int total = 0;
  {
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QPdfWriter counter(&sink);
    counter.setPageLayout(device.pageLayout());
    counter.setResolution(device.logicalDpiX());
    QPainter painter;
    if (!painter.begin(&counter)) return false;
    Page page(counter, painter, 0);
    paint(page);
    total = page.pages();
    painter.end();
  }
  QPainter painter;
  if (!painter.begin(&device)) return false;
  Page page(device, painter, total);
  paint(page);
  page.finish();
  if (pages) *pages = page.pages();
  return painter.end();
}

}  // namespace

bool paintReport(QPagedPaintDevice& device, const ReportContent& c, int* pages) {
  return paintNumbered(device, pages, [&](Page& page) { paintPlan(page, c, true); });
}

namespace {

// An A4 PDF at path painted by paint; false when the file cannot be written.
bool writePdf(const QString& path, const QString& title,
              const std::function<bool(QPagedPaintDevice&)>& paint) {
  {
    QFile probe(path);
    if (!probe.open(QIODevice::WriteOnly)) return false;
  }
  QPdfWriter writer(path);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  writer.setResolution(300);
  writer.setTitle(title);
  writer.setCreator("ZEL Calculator");
  return paint(writer);
}

}  // namespace

bool writeReportPdf(const QString& path, const ReportContent& content) {
  return writePdf(path, "ZEL Calculator report",
                  [&](QPagedPaintDevice& device) { return paintReport(device, content); });
}

bool paintPlanBook(QPagedPaintDevice& device, const PlanBook& book, int* pages) {
  return paintNumbered(device, pages, [&](Page& page) {
    page.y += 120;
    page.text("Farm phosphorus management plan", 22, true, QColor(0x1e, 0x5e, 0x1e));
    page.y += 10;
    page.text(book.farm.isEmpty() ? QString("(farm not named)") : book.farm, 16, true);
    page.y += 10;
    page.text("Prepared by " + (book.preparer.isEmpty() ? QString("–") : book.preparer), 11);
    page.text("Date " + book.date, 11);
    page.text(QString("%1 fields").arg(book.fields.size()), 11);
    if (!book.fields.empty() && !book.fields.front().info.provenance.isEmpty())
      page.text("The figures are " + book.fields.front().info.provenance + ".", 9, false,
                Qt::darkGray);
    page.y += 30;
    signatureBlock(page, book.preparer);

    page.newPage();
    page.text("The farm", 14, true);
    std::vector<double> widths = {0.16, 0.07, 0.1, 0.09, 0.08, 0.08, 0.1, 0.1, 0.1, 0.12};
    widths.resize(static_cast<std::size_t>(book.tableHeadings.size()), 0.1);
    page.table(book.tableHeadings, book.tableRows, widths, 7,
               {0, static_cast<int>(book.tableHeadings.size()) - 1});
    for (const QString& line : book.summaryLines) page.text(line, 9);

    for (const ReportContent& field : book.fields) {
      page.newPage();
      paintPlan(page, field, false);
    }
  });
}

bool writePlanBookPdf(const QString& path, const PlanBook& book) {
  return writePdf(path, "ZEL Calculator plan book",
                  [&](QPagedPaintDevice& device) { return paintPlanBook(device, book); });
}
