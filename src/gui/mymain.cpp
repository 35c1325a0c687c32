#include "mymain.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "about/windowset.h"
#include "app/accessories.h"
#include "app/choices.h"
#include "app/pipeline.h"
#include "app/planfile.h"
#include "app/startup.h"
#include "busyguard.h"
#include "resources.h"
#include "tools/largestlitter.h"

namespace {

QString q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

QLabel* picture(const char* name, const char* resource) {
  auto* label = new QLabel;
  label->setObjectName(name);
  label->setPixmap(QIcon(resource).pixmap(QSize(240, 80)));
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

MyMain::MyMain(zel::Session& session, zel::Host& host, QWidget* parent)
    : QMainWindow(parent), session_(session), host_(host) {
  initZelResources();
  windows_ = new WindowSet(session_, this);
  setObjectName("mymain");
  setWindowTitle("ZEL Calculator - Lake Zuzar/Radidavo Basin Version 2.0");
  auto* central = new QWidget;
  auto* grid = new QGridLayout(central);
  grid->addWidget(buildFieldArea(), 0, 0);
  grid->addWidget(buildMonthTable(), 1, 0);
  grid->addWidget(buildCommandArea(), 0, 1, 2, 1);
  grid->setColumnStretch(0, 3);
  grid->setColumnStretch(1, 1);
  setCentralWidget(central);
  addLargestLitterAction(this, session_, host_);
  refreshFromPlan();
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

  connect(load, &QPushButton::clicked, this,
          [this] { command([this] { zel::loadCommand(session_, host_); }); });
  connect(save, &QPushButton::clicked, this,
          [this] { command([this] { zel::saveCommand(session_, host_); }); });
  connect(run, &QPushButton::clicked, this, [this] { command([this] { onRun(); }); });
  connect(calc, &QPushButton::clicked, this,
          [this] { command([this] { zel::startDesktopCalculator(host_); }); });
  connect(about, &QPushButton::clicked, this,
          [this] { command([this] { windows_->showAbout(); }); });
  connect(fert, &QPushButton::clicked, this,
          [this] { command([this] { zel::startFertilizerCalculator(session_, host_); }); });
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
  zel::runswat(session_, host_);
  myhide_->setText(q(session_.myhide));
}

void MyMain::onStockset() {
  zel::stockset(session_.plan);
  refreshFromPlan();
}

void MyMain::refreshFromPlan() {
  bindings_.refresh();
  if (myhide_) myhide_->setText(q(session_.myhide));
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
  if (running_ || BusyGuard::instance().busy()) {
    event->ignore();
    return;
  }
  event->accept();
  // The program ends with its main window, whatever else is open.
  QApplication::quit();
}
