#include "gui/tools/sptools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/base/choices.h"
#include "core/integrity/makechecklist.h"
#include "core/run/batchrun.h"
#include "gui/common/busyguard.h"
#include "gui/common/qthost.h"
#include "gui/tools/batchprogress.h"

namespace {

QPushButton* button(const char* name, const char* caption) {
  auto* b = new QPushButton(caption);
  b->setObjectName(name);
  return b;
}

}  // namespace

SpTools::SpTools(zel::Session& session, zel::Host& host, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), host_(host) {
  setObjectName("sptools");
  setWindowTitle("Special Tools and Options");
  auto* grid = new QGridLayout(this);

  auto* features = new QGroupBox("Enable Features");
  auto* fv = new QVBoxLayout(features);
  fv->addWidget(checkField("TP", "Tamper Prevention", &zel::ToolOptions::integrityCheckOn));
  fv->addWidget(checkField("FC", "Check For Improper Input", &zel::ToolOptions::inputChecksOn));
  fv->addWidget(
      checkField("CNSmooth", "Smooth CN2 Transitions", &zel::ToolOptions::smoothCurveNumbers));
  fv->addWidget(checkField("Highout", "High Detail Output", &zel::ToolOptions::highDetailOutput));
  auto* left = new QVBoxLayout;
  left->addWidget(features);
  left->addWidget(new QLabel("Weather and Simulation Period"));
  left->addWidget(choiceField("SIMTYPE", &zel::ToolOptions::SIMTYPE, zel::kSimTypeItems));
  left->addWidget(new QLabel("Phosphorus Calibration"));
  left->addWidget(choiceField("CalType", &zel::ToolOptions::CalType, zel::kCalTypeItems));
  left->addStretch();
  auto* batch = button("mybatch", "Batch Run");
  left->addWidget(batch);

  auto* right = new QVBoxLayout;
  auto* checksum = button("chksumbutton", "Generate Checksum File");
  right->addWidget(checksum);
  right->addStretch();
  auto* cnLabel = new QLabel("Curve Number Override");
  auto* cn = textField("cnoverride", &zel::ToolOptions::cnoverride);
  cnLabel->setBuddy(cn);
  right->addWidget(cnLabel);
  right->addWidget(cn);
  auto* allpLabel = new QLabel("SET P Allocation lb/acre/year");
  auto* allp = textField("ALLP", &zel::ToolOptions::ALLP);
  allpLabel->setBuddy(allp);
  right->addWidget(allpLabel);
  right->addWidget(allp);
  right->addStretch();
  auto* done = button("Command1", "Done");
  right->addWidget(done);

  grid->addLayout(left, 0, 0);
  grid->addLayout(right, 0, 1);

  connect(done, &QPushButton::clicked, this, &SpTools::onDone);
  connect(checksum, &QPushButton::clicked, this, &SpTools::onChecksum);
  connect(batch, &QPushButton::clicked, this, &SpTools::onBatch);
  refreshFromOptions();
}

QCheckBox* SpTools::checkField(const char* name, const char* caption,
                               bool zel::ToolOptions::*field) {
  return bindings_.check(name, caption,
                         [this, field]() -> bool& { return session_.options.*field; });
}

template <typename Items>
QComboBox* SpTools::choiceField(const char* name, std::string zel::ToolOptions::*field,
                                const Items& items) {
  return bindings_.choice(name, items,
                          [this, field]() -> std::string& { return session_.options.*field; });
}

QLineEdit* SpTools::textField(const char* name, std::string zel::ToolOptions::*field) {
  return bindings_.text(name, [this, field]() -> std::string& { return session_.options.*field; });
}

void SpTools::refreshFromOptions() {
  bindings_.refresh();
}

void SpTools::onDone() {
  if (BusyGuard::instance().busy()) return;
  // Every Done copies, whatever either allocation holds.
  session_.plan.ALLP = session_.options.ALLP;
  host_.planChanged();
  hide();
}

void SpTools::onChecksum() {
  if (BusyGuard::instance().busy()) return;
  const zel::ChecklistResult r = zel::makechecklist(session_);
  if (!r.written) {
    // The error names the file.
    host_.message("The checksum list cannot be written: " + r.error, zel::Icon::Critical);
    return;
  }
  if (r.overHundred())
    host_.message(std::to_string(r.files) + " files listed, more than the list's " +
                  std::to_string(zel::kChecklistLines) + " lines");
}

void SpTools::onBatch() {
  if (BusyGuard::instance().busy()) return;
  // The windows keep painting between and during the plans but take no command.
  BusyGuard::Scope busy;
  BatchProgressDialog progress(this);
  zel::BatchSettings settings;
  settings.jobs = batchJobs_;
  zel::batchcommand(session_, host_, windowProcesses(), progress.hooks(), settings, windowClock());
}
