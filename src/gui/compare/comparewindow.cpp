#include "gui/compare/comparewindow.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/results/figuretext.h"
#include "core/results/reportparts.h"
#include "gui/common/busyguard.h"
#include "gui/common/windowplacement.h"
#include "gui/results/charts.h"

namespace {

QString q(const std::string& s) {
  return QString::fromStdString(s);
}

// The table as tall as its rows, the chart takes the rest.
void fitTableHeight(QTableWidget& table) {
  table.resizeRowsToContents();
  int height = table.horizontalHeader()->height() + 4;
  for (int r = 0; r < table.rowCount(); ++r) height += table.rowHeight(r);
  table.setMaximumHeight(height);
}

}  // namespace

CompareWindow::CompareWindow(zel::Session& session, zel::Host& host, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), host_(host) {
  setObjectName("compareWindow");
  setWindowTitle("Compare Plans - ZEL Calculator");
  currentName_ = [] { return QString("Current plan"); };

  // On a small screen (or a large scale) the window scrolls instead of
  // growing beyond the screen.
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea;
  scroll->setObjectName("compareScroll");
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  outer->addWidget(scroll);
  auto* content = new QWidget;
  scroll->setWidget(content);
  auto* v = new QVBoxLayout(content);
  auto* intro = new QLabel(
      "The plan on the main window and up to three saved plans, run with the same options "
      "and weather. Comparing changes none of the plans and leaves the last run's report as "
      "it is.");
  intro->setWordWrap(true);
  v->addWidget(intro);

  auto* top = new QHBoxLayout;
  list_ = new QListWidget;
  list_->setObjectName("planList");
  list_->setMaximumHeight(110);
  top->addWidget(list_, 1);
  auto* buttons = new QVBoxLayout;
  add_ = new QPushButton("Add Saved Plan…");
  add_->setObjectName("addPlan");
  remove_ = new QPushButton("Remove");
  remove_->setObjectName("removePlan");
  run_ = new QPushButton("Run Comparison");
  run_->setObjectName("runComparison");
  run_->setDefault(true);
  for (auto* b : {add_, remove_, run_}) buttons->addWidget(b);
  buttons->addStretch(1);
  top->addLayout(buttons);
  v->addLayout(top);
  progress_ = new QLabel;
  progress_->setObjectName("compareProgress");
  v->addWidget(progress_);

  auto* split = new QSplitter(Qt::Vertical);
  table_ = new QTableWidget;
  table_->setObjectName("compareTable");
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table_->setWordWrap(true);
  // Wrapped verdicts take the rows' height whenever the columns change width.
  connect(table_->horizontalHeader(), &QHeaderView::sectionResized, table_,
          [this] { fitTableHeight(*table_); });
  split->addWidget(table_);
  chart_ = new QChartView;
  chart_->setObjectName("compareChart");
  chart_->setRenderHint(QPainter::Antialiasing);
  chart_->setMinimumHeight(240);
  auto* chartPane = new QWidget;
  auto* chartLayout = new QVBoxLayout(chartPane);
  chartLayout->setContentsMargins(0, 0, 0, 0);
  chartLayout->addWidget(chart_, 1);
  logScale_ = new QCheckBox("&Logarithmic scale (one plan with large losses flattens no other)");
  logScale_->setObjectName("logScale");
  connect(logScale_, &QCheckBox::toggled, this, [this] { drawChart(); });
  chartLayout->addWidget(logScale_);
  split->addWidget(chartPane);
  // The inputs that differ: a row per input, a column per plan, the
  // management first.
  differences_ = new QTableWidget;
  differences_->setObjectName("differences");
  differences_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  differences_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  split->addWidget(differences_);
  split->setStretchFactor(0, 2);
  split->setStretchFactor(1, 3);
  split->setStretchFactor(2, 1);
  v->addWidget(split, 1);

  connect(add_, &QPushButton::clicked, this, [this] { addAsked(); });
  connect(remove_, &QPushButton::clicked, this, [this] { removePlan(list_->currentRow()); });
  connect(run_, &QPushButton::clicked, this, [this] { runComparison(); });
  fitToScreen(*this, QSize(980, 720));
  refreshList();
}

void CompareWindow::drawChart() {
  QChart* old = chart_->chart();
  chart_->setChart(charts::totalPOverlay(series_, logScale_->isChecked()));
  delete old;
  QResizeEvent resize(chart_->size(), chart_->size());
  QCoreApplication::sendEvent(chart_, &resize);
}

void CompareWindow::setLogScale(bool on) {
  logScale_->setChecked(on);
}

int CompareWindow::planCount() const {
  return 1 + static_cast<int>(files_.size());
}

bool CompareWindow::addPlanFile(const QString& path) {
  if (planCount() >= static_cast<int>(zel::kMaxComparedPlans)) {
    host_.message("Up to three saved plans can be compared with the current one.");
    return false;
  }
  if (!QFileInfo(path).isReadable()) {
    host_.message("The plan file " + path.toStdString() + " cannot be read.", zel::Icon::Critical);
    return false;
  }
  files_.push_back(path);
  refreshList();
  return true;
}

void CompareWindow::removePlan(int row) {
  // Row 0 is the plan on the window; it always takes part.
  if (row < 1 || row > static_cast<int>(files_.size())) return;
  files_.erase(files_.begin() + (row - 1));
  refreshList();
}

void CompareWindow::addAsked() {
  auto chosen = host_.chooseFile(zel::FileDialogMode::Open, "Add Plan", "ZEL Files", "*.zel",
                                 session_.plans());
  if (chosen) addPlanFile(q(*chosen));
}

void CompareWindow::refreshList() {
  list_->clear();
  list_->addItem(currentName_() + "   (the plan on the main window)");
  for (const auto& f : files_) {
    auto* item = new QListWidgetItem(QFileInfo(f).fileName() + "   " + f);
    list_->addItem(item);
  }
  add_->setEnabled(planCount() < static_cast<int>(zel::kMaxComparedPlans));
}

void CompareWindow::runComparison() {
  if (BusyGuard::instance().busy()) return;
  BusyGuard::Scope busy;
  compared_.clear();
  zel::ComparedPlan current;
  current.name = currentName_().toStdString();
  current.plan = session_.plan;
  compared_.push_back(current);
  for (const auto& f : files_)
    compared_.push_back(zel::comparedPlanFromFile(f.toStdString(), session_.plan.ALLP));

  const auto count = static_cast<int>(compared_.size());
  progress_->setText(QString("Running %1 plans…").arg(count));
  progress_->repaint();
  // The working folders live in a temporary folder only as long as the comparison.
  zel::runComparison(session_, host_, compared_);
  progress_->setText(QString("Compared %1 plans.").arg(count));
  showOutcome();
}

namespace {

// "3 of 16 (1983: 2.41)"; "–" without year lines.
QString yearsOver(const zel::ReportFigures& f) {
  const auto worst = f.worstYear();
  if (!worst) return "–";
  return QString("%1 of %2 (%3: %4)")
      .arg(f.yearsOverAllocation())
      .arg(f.years.size())
      .arg(worst->year)
      .arg(QString::fromStdString(zel::figureText(worst->totalP, "0.00")));
}

}  // namespace

void CompareWindow::showOutcome() {
  const QStringList rows = {"Total P (lb/acre/year)",
                            "P Allocation (lb/acre/year)",
                            "Share of allocation used (%)",
                            "Verdict",
                            "Precipitation (in)",
                            "Runoff (in)",
                            "Sediment (t/acre)",
                            "Forage, monthly mean (dry ton/acre)",
                            "Years over allocation (worst)"};
  table_->clear();
  table_->setRowCount(static_cast<int>(rows.size()));
  table_->setColumnCount(static_cast<int>(compared_.size()));
  table_->setVerticalHeaderLabels(rows);
  series_.clear();
  for (std::size_t i = 0; i < compared_.size(); ++i) {
    const zel::ComparedPlan& p = compared_[i];
    const int col = static_cast<int>(i);
    auto* head = new QTableWidgetItem(q(p.name));
    head->setForeground(charts::planColour(i));
    table_->setHorizontalHeaderItem(col, head);
    QStringList cells;
    if (p.ok()) {
      const zel::ReportFigures& f = p.figures;
      const bool set = zel::allocationSet(f);
      cells = {q(zel::figureText(f.totalP, "0.00")),
               set ? q(zel::figureText(f.allocation, "0.00")) : QString("not set"),
               set ? q(zel::allocationShare(f)) : QString("–"),
               q(zel::verdictWords(f)),
               q(zel::figureText(f.annualPrecip, "0.00")),
               q(zel::figureText(f.annualRunoff, "0.00")),
               q(zel::figureText(f.annualSediment, "0.000")),
               q(zel::figureText(f.annualForage, "0.00")),
               yearsOver(f)};
      series_.push_back({q(p.name), f.monthTotalP, set ? f.allocation : 0.0});
    } else {
      cells.fill("–", rows.size());
      cells[3] = q(p.problem.empty() ? std::string("no report") : p.problem);
    }
    for (int r = 0; r < rows.size(); ++r) {
      auto* item = new QTableWidgetItem(cells[r]);
      item->setTextAlignment(Qt::AlignCenter);
      // A cell narrower than its text wraps; the whole text is its tooltip too.
      item->setToolTip(cells[r]);
      if (r == 3 && p.ok())
        item->setBackground(!zel::allocationSet(p.figures) ? QColor(0xff, 0xf3, 0xcd)
                            : zel::exceeded(p.figures)     ? QColor(0xf8, 0xd7, 0xda)
                                                           : QColor(0xdf, 0xf0, 0xd8));
      table_->setItem(r, col, item);
    }
  }
  fitTableHeight(*table_);

  drawChart();
  const std::vector<zel::InputDifference> differing = zel::inputDifferenceRows(compared_);
  differences_->clear();
  differences_->setColumnCount(static_cast<int>(compared_.size()));
  differences_->setRowCount(static_cast<int>(differing.size()));
  for (std::size_t i = 0; i < compared_.size(); ++i) {
    auto* head = new QTableWidgetItem(q(compared_[i].name));
    head->setForeground(charts::planColour(i));
    differences_->setHorizontalHeaderItem(static_cast<int>(i), head);
  }
  for (std::size_t r = 0; r < differing.size(); ++r) {
    const int row = static_cast<int>(r);
    differences_->setVerticalHeaderItem(row, new QTableWidgetItem(q(differing[r].label)));
    for (std::size_t c = 0; c < differing[r].values.size(); ++c) {
      const std::string& value = differing[r].values[c];
      auto* item = new QTableWidgetItem(value.empty() ? QString("(empty)") : q(value));
      item->setTextAlignment(Qt::AlignCenter);
      differences_->setItem(row, static_cast<int>(c), item);
    }
  }
  differences_->setToolTip(differing.empty() ? QString("The plans' inputs are the same.")
                                             : QString("The inputs in which the plans differ."));
}
