#include "gui/mymain.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/app/accessories.h"
#include "core/app/planfile.h"
#include "core/base/choices.h"
#include "core/platform/editor.h"
#include "core/results/provenance.h"
#include "core/results/reportparts.h"
#include "core/run/pipeline.h"
#include "core/run/startup.h"
#include "gui/about/windowset.h"
#include "gui/busyguard.h"
#include "gui/checklocation.h"
#include "gui/compare/comparewindow.h"
#include "gui/farm/farmwindow.h"
#include "gui/qthost.h"
#include "gui/resources.h"
#include "gui/results/reportdocument.h"
#include "gui/results/resultcharts.h"
#include "gui/results/resultspanel.h"
#include "gui/tools/largestlitter.h"

namespace {

QString q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

constexpr const char* kBaseTitle = "ZEL Calculator - Lake Zuzar/Radidavo Basin Version 2.0";
constexpr int kRecentPlans = 6;
// The room the results need beside the plan.
constexpr int kResultsWidth = 480;

QSettings settings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, "zel-calculator", "zel");
}

// The plan's allocation as the verdict will compare it: not above 0 is none.
bool allocationMissing(const zel::Plan& plan) {
  return zel::reportAllocation(plan) < 0.001F;
}

// The results pane fills its scroll area's height: its wrapped labels must
// not make the scroll area size it by width (which gives it a height beyond
// the screen and cuts the charts).
class PaneLayout : public QBoxLayout {
 public:
  explicit PaneLayout(QWidget* parent) : QBoxLayout(QBoxLayout::TopToBottom, parent) {}
  bool hasHeightForWidth() const override { return false; }
};

QLabel* picture(const char* name, const char* resource) {
  auto* label = new QLabel;
  label->setObjectName(name);
  label->setPixmap(QIcon(resource).pixmap(QSize(240, 80)));
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

MyMain::MyMain(zel::Session& session, zel::Host& host, zel::Launcher& launcher, QWidget* parent)
    : QMainWindow(parent), session_(session), host_(host), launcher_(launcher) {
  initZelResources();
  windows_ = new WindowSet(session_, this);
  setObjectName("mymain");
  setWindowTitle(kBaseTitle);
  auto* form = new QWidget;
  form->setObjectName("planForm");
  auto* grid = new QGridLayout(form);
  grid->addWidget(buildFieldArea(), 0, 0);
  grid->addWidget(buildMonthTable(), 1, 0);
  grid->addWidget(buildCommandArea(), 0, 1, 2, 1);
  grid->setColumnStretch(0, 3);
  grid->setColumnStretch(1, 1);

  // The plan scrolls where the screen is smaller than the form.
  planScroll_ = new QScrollArea;
  planScroll_->setObjectName("planScroll");
  planScroll_->setWidget(form);
  planScroll_->setWidgetResizable(true);
  planScroll_->setFrameShape(QFrame::NoFrame);

  resultsPane_ = new QWidget;
  paneLayout_ = new PaneLayout(resultsPane_);
  results_ = new ResultsPanel;
  charts_ = new ResultCharts;
  paneLayout_->addWidget(results_);
  paneLayout_->addWidget(charts_, 1);
  resultsScroll_ = new QScrollArea;
  resultsScroll_->setObjectName("resultsScroll");
  resultsScroll_->setWidget(resultsPane_);
  resultsScroll_->setWidgetResizable(true);
  resultsScroll_->setFrameShape(QFrame::NoFrame);
  resultsScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  // Wide screens show the results beside the plan; narrower ones (a 1280×720
  // laptop) in a tab of their own, so that the plan never scrolls sideways.
  splitter_ = new QSplitter(Qt::Horizontal);
  splitter_->setObjectName("mainSplitter");
  splitter_->setChildrenCollapsible(false);
  tabs_ = new QTabWidget;
  tabs_->setObjectName("mainTabs");
  layouts_ = new QStackedWidget;
  layouts_->addWidget(splitter_);
  layouts_->addWidget(tabs_);
  setCentralWidget(layouts_);
  formWidth_ = form->sizeHint().width() + 30;

  buildMenus();
  addLargestLitterAction(this, session_, host_);
  addFarmActions(this, session_, host_);
  bindings_.setEdited([this] { onPlanEdited(); });
  unsavedQuestion_ = [this] {
    const auto answer = QMessageBox::question(
        this, "ZEL Calculator", "The plan has changes that are not saved. Save them first?",
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save) return Unsaved::Save;
    if (answer == QMessageBox::Discard) return Unsaved::Discard;
    return Unsaved::Cancel;
  };
  refreshFromPlan();
  cleanPlan_ = session_.plan;
  results_->setAllocationMissing(allocationMissing(session_.plan));

  // Fit the screen, never beyond it.
  if (QScreen* screen = QApplication::primaryScreen()) {
    const QRect room = screen->availableGeometry();
    resize(std::min(1700, room.width()), std::min(960, room.height()));
  }
  arrange();
}

QLineEdit* MyMain::textField(const char* name, std::string zel::Plan::*field, const char* tooltip) {
  auto* edit =
      bindings_.text(name, [this, field]() -> std::string& { return session_.plan.*field; });
  edit->setMinimumWidth(150);
  if (tooltip) edit->setToolTip(tooltip);
  return edit;
}

template <typename Items>
QComboBox* MyMain::choiceField(const char* name, std::string zel::Plan::*field, const Items& items,
                               const char* tooltip) {
  auto* box = bindings_.choice(name, items,
                               [this, field]() -> std::string& { return session_.plan.*field; });
  if (tooltip) box->setToolTip(tooltip);
  return box;
}

QLineEdit* MyMain::monthText(const char* name, int month, std::string zel::MonthRow::*field,
                             const char* tooltip) {
  const auto m = static_cast<std::size_t>(month);
  const std::string objectName = std::string(name) + "(" + std::to_string(month) + ")";
  auto* edit = bindings_.text(objectName.c_str(), [this, m, field]() -> std::string& {
    return session_.plan.months[m].*field;
  });
  edit->setMaximumWidth(80);
  if (tooltip) edit->setToolTip(tooltip);
  return edit;
}

QWidget* MyMain::buildFieldArea() {
  auto* area = new QWidget;
  auto* cols = new QHBoxLayout(area);
  auto* left = new QGridLayout;
  auto* right = new QGridLayout;
  cols->addLayout(left, 1);
  cols->addLayout(right, 1);
  left->setColumnStretch(1, 1);
  right->setColumnStretch(1, 1);
  int row = 0;
  auto addLeft = [&](const char* label, QWidget* w) {
    auto* l = new QLabel(label);
    l->setBuddy(w);
    left->addWidget(l, row, 0);
    left->addWidget(w, row++, 1);
    return l;
  };
  addLeft("Field Owner", textField("Owner", &zel::Plan::Owner, "Enter Filed Owner Name."));
  addLeft("Plan Developer", textField("planmaker", &zel::Plan::planmaker, "Enter Your Name."));
  addLeft("Field Description", textField("field", &zel::Plan::field, "Brief Field Description."));
  addLeft("Date MM/DD/YYYY", textField("mydate", &zel::Plan::mydate, nullptr));
  addLeft("Field Area (Acres)", textField("Area", &zel::Plan::Area, "Field Area in Acres."));

  auto* centre = new QGroupBox(" Field Center     (UTM Coord.)");
  auto* cg = new QGridLayout(centre);
  const char* coordTip = "Enter Coordinates from Topographic map or GPS.";
  cg->addWidget(new QLabel("E"), 0, 0);
  cg->addWidget(textField("E", &zel::Plan::E, coordTip), 0, 1);
  cg->addWidget(new QLabel("N"), 1, 0);
  cg->addWidget(textField("N", &zel::Plan::N, coordTip), 1, 1);
  auto* datum = choiceField("Datum", &zel::Plan::Datum, zel::kDatumItems, nullptr);
  cg->addWidget(datum, 2, 1);
  left->addWidget(centre, row++, 0, 1, 2);

  auto* allp = addLeft("P Allocation  lb/acre/year", textField("ALLP", &zel::Plan::ALLP, nullptr));
  QFont bold = allp->font();
  bold.setBold(true);
  allp->setFont(bold);
  allp->buddy()->setFont(bold);

  row = 0;
  auto addRight = [&](const char* label, QWidget* w, QWidget* extra = nullptr) {
    auto* l = new QLabel(label);
    l->setBuddy(w);
    right->addWidget(l, row, 0);
    right->addWidget(w, row, 1);
    if (extra) right->addWidget(extra, row, 2);
    ++row;
  };
  auto* soil = choiceField("Soil", &zel::Plan::Soil, zel::kSoilItems,
                           "Chose the dominant soil from the list. If the soil is not listed "
                           "select a similar soil. ");
  soil->setFont(QFont("Monospace"));
  addRight("Dominant Soil", soil);
  auto* forage = choiceField("Forage", &zel::Plan::Forage, zel::kForageItems,
                             "Pick a forage type from the list.");
  addRight("Forage Type", forage);
  addRight("STP (ppm)", textField("STP", &zel::Plan::STP, "Enter soil test phosphorus and lab."));
  auto* ref3 = new QPushButton("Ref.");
  ref3->setObjectName("Command3");
  connect(ref3, &QPushButton::clicked, this,
          [this] { command([this] { windows_->showDryforage(); }); });
  addRight("Min Dry Forage (lb/acre)",
           textField("MINF", &zel::Plan::MINF,
                     "Minimum dry forage at which grazing is halted. Press \"Ref.\" for "
                     "additional Guidance."),
           ref3);
  addRight("Forage Yield Goal (t/acre)",
           textField("YG", &zel::Plan::YG,
                     "The practical range for a yield goal should be somewhere above average to "
                     "near the maximum yield in the last three to five years. "));
  addRight("Average Field Slope (%)", textField("slope", &zel::Plan::slope, nullptr));
  addRight("Field Slope Length (ft)",
           textField("SL", &zel::Plan::SL,
                     "Slope length is defined as the distance from the origin of overland flow "
                     "along the flow path to the point where deposition begins to occur on "
                     "concave slopes or to a concentrated flow channel."));
  return area;
}

QWidget* MyMain::buildMonthTable() {
  auto* table = new QGroupBox;
  table->setObjectName("monthTable");
  auto* g = new QGridLayout(table);
  auto* ref4 = new QPushButton("Ref.");
  ref4->setObjectName("Command4");
  connect(ref4, &QPushButton::clicked, this, [this] { command([this] { windows_->showAue(); }); });
  g->addWidget(ref4, 0, 3, Qt::AlignCenter);
  g->addWidget(new QLabel("Month"), 1, 0);
  g->addWidget(new QLabel("Hay"), 1, 1);
  g->addWidget(new QLabel("Stocking Rate (AU/acre)"), 1, 3, Qt::AlignCenter);
  g->addWidget(new QLabel("Litter (lb/acre)"), 1, 4, 1, 2, Qt::AlignCenter);
  g->addWidget(new QLabel("Commercial (lb/acre)"), 1, 6, 1, 2, Qt::AlignCenter);
  const char* subs[] = {"N", "P2O5", "N", "P2O5"};
  for (int k = 0; k < 4; ++k) g->addWidget(new QLabel(subs[k]), 2, 4 + k, Qt::AlignCenter);

  auto* all = new QPushButton("All  ");
  all->setObjectName("stockset");
  connect(all, &QPushButton::clicked, this, [this] { command([this] { onStockset(); }); });
  for (int m = 0; m < 12; ++m) {
    const int row = 3 + m;
    auto& c = months_[static_cast<std::size_t>(m)];
    g->addWidget(new QLabel(q(zel::kMonthLabels[static_cast<std::size_t>(m)])), row, 0);
    const auto mm = static_cast<std::size_t>(m);
    const std::string hayName = "hay(" + std::to_string(m) + ")";
    c.hay = bindings_.check(hayName.c_str(), QString(),
                            [this, mm]() -> int& { return session_.plan.months[mm].hay; });
    c.hay->setToolTip("Click here to add a hay cutting.");
    g->addWidget(c.hay, row, 1);
    if (m == 0) g->addWidget(all, row, 2);
    c.GR = monthText("GR", m, &zel::MonthRow::GR, nullptr);
    c.LN = monthText("LN", m, &zel::MonthRow::LN, "Nitrogen as N in Litter Applied this Month.");
    c.LP =
        monthText("LP", m, &zel::MonthRow::LP, "Phosphorus as P2O5N in Litter Applied this Month.");
    c.CN = monthText("CN", m, &zel::MonthRow::CN,
                     "Nitrogen as N in commercial fertilizer applied this month.");
    c.CP = monthText("CP", m, &zel::MonthRow::CP,
                     "Phosphorus as P2O5N in commercial fertilizer applied this month.");
    QLineEdit* cells[] = {c.GR, c.LN, c.LP, c.CN, c.CP};
    for (int k = 0; k < 5; ++k) g->addWidget(cells[k], row, 3 + k);
  }
  return table;
}

QPushButton* MyMain::commandButton(const char* name, const char* caption, const char* tooltip) {
  auto* b = new QPushButton(caption);
  b->setObjectName(name);
  if (tooltip) b->setToolTip(tooltip);
  return b;
}

QWidget* MyMain::buildCommandArea() {
  auto* area = new QWidget;
  auto* v = new QVBoxLayout(area);
  image1_ = picture("Image1", ":/images/zel-name.svg");
  image2_ = picture("Image2", ":/images/calculator.svg");
  image1_->installEventFilter(this);
  image2_->installEventFilter(this);
  v->addWidget(image1_);
  v->addWidget(image2_);
  v->addWidget(new QLabel("Status and Warnings"));
  mystatus_ = new QPlainTextEdit;
  mystatus_->setObjectName("mystatus");
  mystatus_->setReadOnly(true);
  mystatus_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  mystatus_->setToolTip("Look for Status and Warnings in this box.");
  mystatus_->setPlainText("Ready");
  v->addWidget(mystatus_, 1);
  // The curve-number note lies behind the status box; the planner never sees it.
  myhide_ = new QLabel("Label46", area);
  myhide_->setObjectName("myhide");
  myhide_->hide();

  auto* buttons = new QGridLayout;
  auto* load = commandButton("Load", "Load", "Load settings from a file.");
  auto* save = commandButton("Save", "Save", "Save your settings to a file for later use.");
  auto* calc = commandButton("Command5", "Calculator", nullptr);
  auto* about = commandButton("Command1", "About ZEL", nullptr);
  auto* fert = commandButton("Command2", "Fertilizer Calculator", nullptr);
  auto* run = commandButton("run", "", "Press to run ZEL Calculator.");
  run->setIcon(QIcon(":/images/run.svg"));
  run->setIconSize(QSize(96, 38));
  buttons->addWidget(load, 0, 0);
  buttons->addWidget(save, 0, 1);
  buttons->addWidget(calc, 1, 0);
  buttons->addWidget(about, 1, 1);
  buttons->addWidget(fert, 2, 0);
  buttons->addWidget(run, 2, 1);
  v->addLayout(buttons);

  connect(load, &QPushButton::clicked, this, [this] { command([this] { openPlan(); }); });
  connect(save, &QPushButton::clicked, this, [this] { command([this] { savePlanAs(); }); });
  connect(run, &QPushButton::clicked, this, [this] { command([this] { onRun(); }); });
  connect(calc, &QPushButton::clicked, this,
          [this] { command([this] { zel::startDesktopCalculator(launcher_, host_); }); });
  connect(about, &QPushButton::clicked, this,
          [this] { command([this] { windows_->showAbout(); }); });
  connect(fert, &QPushButton::clicked, this, [this] {
    command([this] { zel::startFertilizerCalculator(session_, launcher_, host_); });
  });
  return area;
}

QPushButton* MyMain::button(const char* objectName) const {
  return findChild<QPushButton*>(objectName);
}

void MyMain::command(const std::function<void()>& body) {
  if (running_ || BusyGuard::instance().busy()) return;
  running_ = true;
  body();
  running_ = false;
}

void MyMain::onRun() {
  BusyGuard::Scope busy;
  const zel::RunResult r = zel::runswat(session_, host_, windowProcesses(), {}, windowClock());
  if (!r.record.reportToShow.empty())
    zel::openInTextEditor(launcher_, host_, r.record.reportToShow);
  // A run stopped before the management writer leaves the last curve number.
  if (!r.record.curveNumberText.empty()) myhide_->setText(q(r.record.curveNumberText));
  if (r.reportWritten && r.figures.hasTable) {
    showFigures(r.figures);
  } else if (r.checks != 0) {
    if (!wideLayout()) tabs_->setCurrentWidget(planScroll_);
    showCheckProblem();
  } else if (r.incompleteRun || (r.modelStarted && !r.reportWritten)) {
    results_->showNoReport(
        "The last run wrote no report; the figures below, if any, are from an "
        "earlier run.");
  }
  showAllocationNote();
}

bool MyMain::wideLayout() const {
  return layouts_->currentWidget() == splitter_;
}

void MyMain::arrange() {
  const bool wide = width() >= formWidth_ + kResultsWidth;
  if (wide == wideLayout() && splitter_->count() + tabs_->count() == 2) return;
  if (wide) {
    tabs_->clear();
    splitter_->addWidget(planScroll_);
    splitter_->addWidget(resultsScroll_);
    splitter_->setSizes({formWidth_, std::max(kResultsWidth, width() - formWidth_)});
    paneLayout_->setDirection(QBoxLayout::TopToBottom);
    layouts_->setCurrentWidget(splitter_);
  } else {
    tabs_->addTab(planScroll_, "Plan");
    tabs_->addTab(resultsScroll_, "Results and Charts");
    paneLayout_->setDirection(QBoxLayout::LeftToRight);
    layouts_->setCurrentWidget(tabs_);
  }
  planScroll_->show();
  resultsScroll_->show();
}

void MyMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  arrange();
}

void MyMain::showResults() {
  if (!wideLayout()) tabs_->setCurrentWidget(resultsScroll_);
}

void MyMain::showFigures(const zel::ReportFigures& f) {
  RunInfo info;
  info.plan = planFile_.isEmpty() ? QString("(unsaved plan)") : QFileInfo(planFile_).fileName();
  info.field = q(session_.plan.field);
  info.dataset = q(session_.options.SIMTYPE);
  info.when = QDateTime::currentDateTime();
  bool numeric = false;
  const double minimum = QString::fromStdString(session_.plan.MINF).toDouble(&numeric);
  info.minimumForage = numeric ? minimum : -1;
  info.provenance = q(zel::weatherProvenance(session_));
  info.unsavedChanges = isPlanModified();
  ranPlan_ = session_.plan;
  results_->showRun(f, info);
  charts_->showFigures(f, info.minimumForage);
  showResults();
}

void MyMain::showCheckProblem() {
  const CheckLocation where = locateCheckError(session_.plan);
  if (where.error.empty()) return;
  if (auto* w = findChild<QWidget*>(q(where.control))) {
    // Bring the field into view and put the cursor in it.
    if (auto* scroll = findChild<QScrollArea*>("planScroll")) scroll->ensureWidgetVisible(w);
    w->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->selectAll();
  }
  // Below the checks' own status text, which is saved with the plan unchanged.
  mystatus_->appendPlainText(q("First problem: " + describe(where)));
}

// The status box shows the defined text first; the note is added below it
// and never becomes part of the status that a saved plan keeps.
void MyMain::showAllocationNote() {
  const bool missing = allocationMissing(session_.plan);
  results_->setAllocationMissing(missing);
  if (!missing) return;
  const QString note =
      "Note: P Allocation is 0 lb/acre/year; enter the field's allocation before running.";
  if (!mystatus_->toPlainText().contains(note)) mystatus_->appendPlainText(note);
}

void MyMain::onStockset() {
  for (std::size_t i = 1; i < 12; ++i) beforeAll_[i - 1] = session_.plan.months[i].GR;
  zel::stockset(session_.plan);
  refreshFromPlan();
  undoAll_->setEnabled(true);
  onPlanEdited();
}

void MyMain::undoStockset() {
  if (!undoAll_->isEnabled()) return;
  for (std::size_t i = 1; i < 12; ++i) session_.plan.months[i].GR = beforeAll_[i - 1];
  undoAll_->setEnabled(false);
  refreshFromPlan();
  onPlanEdited();
}

void MyMain::refreshFromPlan() {
  bindings_.refresh();
  if (results_) onPlanEdited();
}

void MyMain::onPlanEdited() {
  // An edit of a stocking rate after "All" leaves nothing sound to undo.
  if (undoAll_ && undoAll_->isEnabled()) {
    for (std::size_t i = 1; i < 12; ++i)
      if (session_.plan.months[i].GR != session_.plan.months[0].GR) undoAll_->setEnabled(false);
  }
  if (results_->hasFigures() && session_.plan != ranPlan_) results_->markOutOfDate();
  results_->setAllocationMissing(allocationMissing(session_.plan));
  updateTitle();
}

void MyMain::updateTitle() {
  QString title;
  if (isPlanModified()) title += "*";
  if (!planFile_.isEmpty()) title += QFileInfo(planFile_).fileName() + " - ";
  title += kBaseTitle;
  setWindowTitle(title);
}

void MyMain::setPlanFile(const QString& path) {
  planFile_ = path;
  cleanPlan_ = session_.plan;
  if (!path.isEmpty()) rememberRecent(path);
  updateTitle();
}

void MyMain::planLoaded(const QString& path) {
  undoAll_->setEnabled(false);
  setPlanFile(path);
  showAllocationNote();
}

bool MyMain::maySetPlanAside() {
  if (!isPlanModified()) return true;
  switch (unsavedQuestion_()) {
    case Unsaved::Discard:
      return true;
    case Unsaved::Save:
      return savePlan();
    case Unsaved::Cancel:
      break;
  }
  return false;
}

void MyMain::newPlan() {
  if (!maySetPlanAside()) return;
  session_.plan = zel::Plan{};
  refreshFromPlan();
  planFile_.clear();
  cleanPlan_ = session_.plan;
  undoAll_->setEnabled(false);
  updateTitle();
  showAllocationNote();
}

void MyMain::openPlan() {
  if (!maySetPlanAside()) return;
  const std::string path = zel::loadCommand(session_, host_);
  if (!path.empty()) planLoaded(q(path));
}

void MyMain::openRecent(const QString& path) {
  if (!maySetPlanAside()) return;
  if (zel::loadplan(session_, host_, path.toStdString())) planLoaded(path);
}

bool MyMain::savePlan() {
  if (planFile_.isEmpty()) return savePlanAs();
  std::string error;
  if (!zel::saveplan(session_.plan, host_.status(), planFile_.toStdString(), &error)) {
    host_.message("The plan could not be saved: " + error, zel::Icon::Critical);
    return false;
  }
  host_.setStatus("Save Complete");
  setPlanFile(planFile_);
  return true;
}

bool MyMain::savePlanAs() {
  const std::string path = zel::saveCommand(session_, host_);
  if (path.empty()) return false;
  setPlanFile(q(path));
  return true;
}

bool MyMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == image1_ && event->type() == QEvent::MouseButtonRelease) {
    command([this] { windows_->showAbout(); });
    return true;
  }
  if (watched == image2_ && event->type() == QEvent::MouseButtonRelease && restart_) {
    command(restart_);
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void MyMain::closeEvent(QCloseEvent* event) {
  if (running_ || BusyGuard::instance().busy() || !maySetPlanAside()) {
    event->ignore();
    return;
  }
  event->accept();
  // The program ends with its main window, whatever else is open.
  QApplication::quit();
}

QAction* MyMain::action(const char* objectName) const {
  return findChild<QAction*>(objectName);
}

void MyMain::buildMenus() {
  auto make = [this](QMenu* menu, const char* name, const QString& text, QKeySequence keys,
                     auto slot) {
    auto* a = new QAction(text, this);
    a->setObjectName(name);
    if (!keys.isEmpty()) a->setShortcut(keys);
    connect(a, &QAction::triggered, this,
            [this, slot] { command([this, slot] { (this->*slot)(); }); });
    menu->addAction(a);
    return a;
  };
  QMenu* file = menuBar()->addMenu("&File");
  auto* newAct = make(file, "actionNew", "&New", QKeySequence::New, &MyMain::newPlan);
  auto* openAct =
      make(file, "actionOpen", "&Open…", QKeySequence(Qt::CTRL | Qt::Key_O), &MyMain::openPlan);
  recentMenu_ = file->addMenu("Open &Recent");
  recentMenu_->setObjectName("menuRecent");
  connect(recentMenu_, &QMenu::aboutToShow, this, [this] { fillRecentMenu(); });
  auto* saveAct =
      make(file, "actionSave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S), &MyMain::savePlan);
  make(file, "actionSaveAs", "Save &As…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
       &MyMain::savePlanAs);
  file->addSeparator();
  auto* pdfAct = make(file, "actionExportPdf", "Save Report as &PDF…",
                      QKeySequence(Qt::CTRL | Qt::Key_E), &MyMain::exportPdfAsked);
  make(file, "actionPrint", "&Print Report…", QKeySequence::Print, &MyMain::printReport);
  file->addSeparator();
  auto* quit = new QAction("&Quit", this);
  quit->setObjectName("actionQuit");
  quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  connect(quit, &QAction::triggered, this, &QWidget::close);
  file->addAction(quit);

  QMenu* edit = menuBar()->addMenu("&Edit");
  undoAll_ = make(edit, "actionUndoAll", "&Undo \"All\"", QKeySequence(Qt::CTRL | Qt::Key_Z),
                  &MyMain::undoStockset);
  undoAll_->setEnabled(false);
  // The shortcut reaches the window even while a field has the focus.
  undoAll_->setShortcutContext(Qt::WindowShortcut);

  QMenu* run = menuBar()->addMenu("&Run");
  auto* runAct = make(run, "actionRun", "&Run", QKeySequence(Qt::Key_F5), &MyMain::onRun);
  runAct->setIcon(QIcon(":/images/run.svg"));
  auto* compareAct = make(run, "actionCompare", "&Compare Plans…",
                          QKeySequence(Qt::CTRL | Qt::Key_M), &MyMain::openCompare);

  QMenu* tools = menuBar()->addMenu("&Tools");
  auto* fert = new QAction("&Fertilizer Calculator", this);
  fert->setObjectName("actionFertilizer");
  connect(fert, &QAction::triggered, this, [this] {
    command([this] { zel::startFertilizerCalculator(session_, launcher_, host_); });
  });
  tools->addAction(fert);
  auto* calc = new QAction("&Calculator", this);
  calc->setObjectName("actionCalculator");
  connect(calc, &QAction::triggered, this,
          [this] { command([this] { zel::startDesktopCalculator(launcher_, host_); }); });
  tools->addAction(calc);

  QMenu* help = menuBar()->addMenu("&Help");
  auto* about = new QAction("&About ZEL", this);
  about->setObjectName("actionAbout");
  connect(about, &QAction::triggered, this, [this] { command([this] { windows_->showAbout(); }); });
  help->addAction(about);

  auto* bar = addToolBar("Main");
  bar->setObjectName("mainToolBar");
  bar->setMovable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  for (QAction* a : {newAct, openAct, saveAct}) bar->addAction(a);
  bar->addSeparator();
  for (QAction* a : {runAct, compareAct, pdfAct}) bar->addAction(a);
}

QStringList MyMain::recentPlans() const {
  return settings().value("recentPlans").toStringList();
}

void MyMain::rememberRecent(const QString& path) {
  QStringList list = recentPlans();
  const QString absolute = QFileInfo(path).absoluteFilePath();
  list.removeAll(absolute);
  list.prepend(absolute);
  while (list.size() > kRecentPlans) list.removeLast();
  auto s = settings();
  s.setValue("recentPlans", list);
}

void MyMain::fillRecentMenu() {
  recentMenu_->clear();
  const QStringList list = recentPlans();
  if (list.isEmpty()) recentMenu_->addAction("(none)")->setEnabled(false);
  for (const QString& path : list) {
    auto* a = recentMenu_->addAction(QFileInfo(path).fileName());
    a->setToolTip(path);
    a->setData(path);
    connect(a, &QAction::triggered, this,
            [this, path] { command([this, path] { openRecent(path); }); });
  }
}

namespace {

// curveNumber: the last run's, as the hidden label keeps it.
ReportContent reportContent(const QString& curveNumber, const ResultsPanel& results,
                            const zel::Plan& ranPlan) {
  ReportContent c;
  c.plan = ranPlan;
  c.figures = *results.figures();
  c.info = results.info();
  c.curveNumber = curveNumber;
  return c;
}

}  // namespace

bool MyMain::exportPdf(const QString& path) {
  if (!results_->hasFigures()) {
    host_.message("Run the plan first: the report is made from the figures of a run.");
    return false;
  }
  if (!writeReportPdf(path, reportContent(myhide_->text(), *results_, ranPlan_))) {
    host_.message("The report cannot be written to " + path.toStdString(), zel::Icon::Critical);
    return false;
  }
  statusBar()->showMessage("Report saved to " + path, 5000);
  return true;
}

void MyMain::exportPdfAsked() {
  if (!results_->hasFigures()) {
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

void MyMain::printReport() {
  if (!results_->hasFigures()) {
    exportPdf({});
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle("Print Report");
  if (dialog.exec() != QDialog::Accepted) return;
  if (!paintReport(printer, reportContent(myhide_->text(), *results_, ranPlan_)))
    host_.message("The report cannot be printed.", zel::Icon::Critical);
}

void MyMain::openCompare() {
  if (!compare_) {
    compare_ = new CompareWindow(session_, host_, this);
    compare_->setCurrentPlanName([this] {
      return planFile_.isEmpty() ? QString("Current plan")
                                 : QFileInfo(planFile_).fileName() + (isPlanModified() ? " *" : "");
    });
  }
  compare_->refreshCurrent();
  compare_->show();
  compare_->raise();
  compare_->activateWindow();
}
