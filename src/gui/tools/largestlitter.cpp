#include "gui/tools/largestlitter.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/base/numeric.h"
#include "core/base/version.h"
#include "core/integrity/checkintegrity.h"
#include "core/output/sweeptable.h"
#include "core/run/batchrun.h"
#include "core/run/sweep.h"
#include "gui/busyguard.h"

namespace {

constexpr const char* kMonths[12] = {"January",   "February", "March",    "April",
                                     "May",       "June",     "July",     "August",
                                     "September", "October",  "November", "December"};

}  // namespace

LargestLitterDialog::LargestLitterDialog(zel::Session& session, zel::Host& host, QWidget* parent)
    : QDialog(parent), session_(session), host_(host) {
  setObjectName("largestLitter");
  setWindowTitle("Largest Litter Rate");
  auto* form = new QFormLayout;
  allocation_ = new QLineEdit(QString::fromStdString(session_.plan.ALLP));
  allocation_->setObjectName("allocation");
  form->addRow("P allocation (lb/acre/year):", allocation_);
  month_ = new QComboBox;
  month_->setObjectName("month");
  month_->addItem("The plan's litter months");
  for (const char* m : kMonths) month_->addItem(m);
  form->addRow("Litter in:", month_);
  result_ = new QLabel;
  result_->setObjectName("result");
  result_->setWordWrap(true);
  result_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  auto* findButton = buttons->addButton("Find", QDialogButtonBox::ActionRole);
  findButton->setObjectName("find");
  apply_ = buttons->addButton("Apply to plan", QDialogButtonBox::ActionRole);
  apply_->setObjectName("apply");
  apply_->setEnabled(false);
  // Enter runs Find, whichever field has the focus; no other button takes it.
  for (QAbstractButton* b : buttons->buttons())
    if (auto* push = qobject_cast<QPushButton*>(b)) push->setAutoDefault(false);
  findButton->setDefault(true);
  connect(findButton, &QPushButton::clicked, this, [this] { find(); });
  connect(allocation_, &QLineEdit::returnPressed, this, [this] { find(); });
  connect(apply_, &QPushButton::clicked, this, [this] { applyToPlan(); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* v = new QVBoxLayout(this);
  v->addLayout(form);
  v->addWidget(result_);
  v->addWidget(buttons);
  resize(460, sizeHint().height());
}

void LargestLitterDialog::find() {
  if (BusyGuard::instance().busy()) return;
  found_.reset();
  apply_->setEnabled(false);
  const std::string allocation = allocation_->text().trimmed().toStdString();
  if (!zel::isNumeric(allocation) || zel::toNumber(allocation) <= 0) {
    result_->setText("The P allocation must be a number above 0.");
    return;
  }
  BusyGuard::Scope busy;
  result_->setText("Running the model…");
  result_->repaint();
  if (session_.options.integrityCheckOn == 1 && zel::checkintegrity(session_, host_) > 0) {
    result_->setText("The installation failed its integrity check.");
    return;
  }
  zel::Session trial = session_;
  trial.plan.ALLP = allocation;
  const int month = month_->currentIndex();
  const zel::MaxLitter m = zel::maxLitter(trial, month, zel::defaultBatchJobs());
  if (!m.problem.empty()) {
    result_->setText(QString::fromStdString(m.problem));
    return;
  }
  result_->setText(QString::fromStdString(zel::describeMaxLitter(m, month)).trimmed() +
                   QString("\n(%1 runs of the model)").arg(m.runs));
  // The dialog grows with the answer, so that its last line shows whole.
  layout()->activate();
  resize(width(), std::max(height(), sizeHint().height()));
  if (!m.noneWithin) {
    found_ = m;
    foundMonth_ = month;
    apply_->setEnabled(true);
  }
}

void LargestLitterDialog::applyToPlan() {
  if (!found_ || BusyGuard::instance().busy()) return;
  session_.plan =
      zel::withLitterRate(session_.plan, foundMonth_, found_->rate, found_->nitrogenRatio);
  host_.planChanged();
  result_->setText(result_->text() +
                   QString("\nApplied to the plan: %1 lb/acre P2O5.").arg(found_->rate));
  layout()->activate();
  resize(width(), std::max(height(), sizeHint().height()));
  apply_->setEnabled(false);
}

void addLargestLitterAction(QMainWindow* window, zel::Session& session, zel::Host& host) {
  QMenu* tools = nullptr;
  for (QAction* a : window->menuBar()->actions())
    if (a->menu() && a->text().remove('&') == "Tools") tools = a->menu();
  if (!tools) tools = window->menuBar()->addMenu("&Tools");
  QAction* action = tools->addAction("Largest Litter Rate…");
  action->setObjectName("largestLitterAction");
  QObject::connect(action, &QAction::triggered, window, [window, &session, &host] {
    if (BusyGuard::instance().busy()) return;
    LargestLitterDialog dialog(session, host, window);
    dialog.exec();
  });
}
