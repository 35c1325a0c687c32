#include "gui/results/reportdocument.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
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
  Page(QPagedPaintDevice& device, QPainter& painter) : device_(device), p_(painter) {
    scale_ = device.logicalDpiX() / 96.0;
    p_.scale(scale_, scale_);
    const QRect paint = device.pageLayout().paintRectPixels(device.logicalDpiX());
    width_ = paint.width() / scale_;
    height_ = paint.height() / scale_;
  }

  double width() const { return width_; }
  double y = 0;

  void room(double needed) {
    if (y + needed <= height_) return;
    newPage();
  }
  void newPage() {
    device_.newPage();
    ++pages_;
    y = 0;
  }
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
  QPagedPaintDevice& device_;
  QPainter& p_;
  double scale_ = 1;
  double width_ = 0;
  double height_ = 0;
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

}  // namespace

bool paintReport(QPagedPaintDevice& device, const ReportContent& c, int* pages) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  Page page(device, painter);
  const zel::Plan& p = c.plan;
  const zel::ReportFigures& f = c.figures;

  page.text("ZEL Calculator — phosphorus loss report", 16, true, QColor(0x1e, 0x5e, 0x1e));
  page.text(c.info.plan + "   ·   run " + c.info.when.toString("yyyy-MM-dd hh:mm") +
                "   ·   dataset " + c.info.dataset,
            9, false, Qt::darkGray);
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

  page.table({"Annual figure", "Value"},
             {{"Total P (lb/acre/year)", cell(f.totalP, "0.00")},
              {"P Allocation (lb/acre/year)", set ? cell(f.allocation, "0.00") : "not set (0)"},
              {"Share of allocation used", set ? q(zel::allocationShare(f)) + "%" : "–"},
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
  if (pages) *pages = page.pages();
  return painter.end();
}

bool writeReportPdf(const QString& path, const ReportContent& content) {
  {
    QFile probe(path);
    if (!probe.open(QIODevice::WriteOnly)) return false;
  }
  QPdfWriter writer(path);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  writer.setResolution(300);
  writer.setTitle("ZEL Calculator report");
  writer.setCreator("ZEL Calculator");
  return paintReport(writer, content);
}
