#include "gui/mainwindow/resultsside.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMainWindow>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QStatusBar>

#include "core/base/numeric.h"
#include "core/results/provenance.h"
#include "gui/compare/comparewindow.h"
#include "gui/mainwindow/plandocument.h"
#include "gui/results/reportdocument.h"
#include "gui/results/resultcharts.h"
#include "gui/results/resultspanel.h"

namespace {

// The results pane fills its scroll area's height: its wrapped labels must
// not make the scroll area size it by width (which gives it a height beyond
// the screen and cuts the charts).
class PaneLayout : public QBoxLayout {
 public:
  explicit PaneLayout(QWidget* parent) : QBoxLayout(QBoxLayout::TopToBottom, parent) {}
  bool hasHeightForWidth() const override { return false; }
};

QString q(const std::string& s) {
  return QString::fromStdString(s);
}

}  // namespace

ResultsSide::ResultsSide(zel::Session& session, zel::Host& host, const PlanDocument& document,
                         QWidget* window)
    : QObject(window), session_(session), host_(host), document_(document), window_(window) {
  auto* pane = new QWidget;
  layout_ = new PaneLayout(pane);
  panel_ = new ResultsPanel;
  charts_ = new ResultCharts;
  layout_->addWidget(panel_);
  layout_->addWidget(charts_, 1);
  scroll_ = new QScrollArea;
  scroll_->setObjectName("resultsScroll");
  scroll_->setWidget(pane);
  scroll_->setWidgetResizable(true);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ResultsSide::setStacked(bool stacked) {
  layout_->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}

void ResultsSide::showFigures(const zel::ReportFigures& f, const QString& curveNumber) {
  curveNumber_ = curveNumber;
  RunInfo info;
  info.plan = document_.displayName();
  info.field = q(session_.plan.field);
  info.dataset = q(session_.options.SIMTYPE);
  info.when = QDateTime::currentDateTime();
  // The plan's numbers as the checks read them; -1 where a text is no number.
  auto number = [](const std::string& text) {
    return zel::isNumeric(text) && zel::toNumber(text) >= 0 ? zel::toNumber(text) : -1.0;
  };
  info.minimumForage = number(session_.plan.MINF);
  info.acres = number(session_.plan.Area);
  info.provenance = q(zel::weatherProvenance(session_));
  info.unsavedChanges = document_.isModified();
  ranPlan_ = session_.plan;
  panel_->showRun(f, info);
  charts_->showFigures(f, info.minimumForage);
  charts_->setGraphicsEffect(nullptr);
  charts_->setToolTip({});
  planChanged();
}

void ResultsSide::showNoReport() {
  panel_->showNoReport(
      "The last run wrote no report; the figures below, if any, are from an earlier run.");
}

bool ResultsSide::reportIsCurrent() const {
  return panel_->hasFigures() && session_.plan == ranPlan_;
}

void ResultsSide::planChanged() {
  if (panel_->hasFigures() && session_.plan != ranPlan_) {
    panel_->markOutOfDate();
    if (!charts_->graphicsEffect()) {
      // Charts of another plan stay readable but plainly not this plan's.
      auto* grey = new QGraphicsOpacityEffect;
      grey->setOpacity(0.35);
      charts_->setGraphicsEffect(grey);
      charts_->setToolTip("Out of date: the plan changed after this run. Press RUN (F5) again.");
    }
  }
  const bool available = reportIsCurrent();
  if (available != available_) {
    available_ = available;
    emit reportAvailabilityChanged(available);
  }
}

std::string ResultsSide::reportRefusal() const {
  if (!panel_->hasFigures())
    return "Run the plan first: the report is made from the figures of a run.";
  if (session_.plan != ranPlan_) {
    const RunInfo& info = panel_->info();
    return "The report on hand is of an earlier plan (" + info.plan.toStdString() + ", run at " +
           info.when.toString("yyyy-MM-dd hh:mm").toStdString() +
           ") and not of the plan on the window. Run the plan first.";
  }
  return {};
}

namespace {

ReportContent reportContent(const QString& curveNumber, const ResultsPanel& panel,
                            const zel::Plan& ranPlan) {
  ReportContent c;
  c.plan = ranPlan;
  c.figures = *panel.figures();
  c.info = panel.info();
  c.curveNumber = curveNumber;
  return c;
}

void statusLine(QWidget* window, const QString& text) {
  if (auto* main = qobject_cast<QMainWindow*>(window)) main->statusBar()->showMessage(text, 5000);
}

}  // namespace

bool ResultsSide::exportPdf(const QString& path) {
  if (const std::string why = reportRefusal(); !why.empty()) {
    host_.message(why);
    return false;
  }
  if (!writeReportPdf(path, reportContent(curveNumber_, *panel_, ranPlan_))) {
    host_.message("The report cannot be written to " + path.toStdString(), zel::Icon::Critical);
    return false;
  }
  statusLine(window_, "Report saved to " + path);
  return true;
}

void ResultsSide::exportPdfAsked() {
  if (!reportRefusal().empty()) {
    exportPdf({});
    return;
  }
  auto chosen = host_.chooseFile(zel::FileDialogMode::Save, "Save Report as PDF", "PDF Files",
                                 "*.pdf", session_.plans());
  if (!chosen) return;
  QString path = q(*chosen);
  if (!path.endsWith(".pdf", Qt::CaseInsensitive)) path += ".pdf";
  exportPdf(path);
}

void ResultsSide::printReport() {
  if (!reportRefusal().empty()) {
    exportPdf({});
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, window_);
  dialog.setWindowTitle("Print Report");
  if (dialog.exec() != QDialog::Accepted) return;
  if (!paintReport(printer, reportContent(curveNumber_, *panel_, ranPlan_)))
    host_.message("The report cannot be printed.", zel::Icon::Critical);
}

void ResultsSide::openCompare() {
  if (!compare_) {
    compare_ = new CompareWindow(session_, host_, window_);
    compare_->setCurrentPlanName([this] {
      return document_.file().isEmpty()
                 ? QString("Current plan")
                 : QFileInfo(document_.file()).fileName() + (document_.isModified() ? " *" : "");
    });
  }
  compare_->refreshCurrent();
  compare_->show();
  compare_->raise();
  compare_->activateWindow();
}
