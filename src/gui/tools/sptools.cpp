#include "tools/sptools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/choices.h"
#include "busyguard.h"
#include "integrity/makechecklist.h"
#include "tools/batchprogress.h"
#include "tools/batchrun.h"

namespace {

QString q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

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
  fv->addWidget(checkField("TP", "Tamper Prevention", &zel::ToolOptions::TP));
  fv->addWidget(checkField("FC", "Check For Improper Input", &zel::ToolOptions::FC));
  fv->addWidget(checkField("CNSmooth", "Smooth CN2 Transitions", &zel::ToolOptions::CNSmooth));
  fv->addWidget(checkField("Highout", "High Detail Output", &zel::ToolOptions::Highout));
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
                               int zel::ToolOptions::*field) {
  auto* box = new QCheckBox(caption);
  box->setObjectName(name);
  connect(box, &QCheckBox::toggled, this,
          [this, field](bool on) { session_.options.*field = on ? 1 : 0; });
  refreshers_.push_back([this, box, field] {
    const QSignalBlocker block(box);
    box->setChecked(session_.options.*field != 0);
  });
  return box;
}

template <typename Items>
QComboBox* SpTools::choiceField(const char* name, std::string zel::ToolOptions::*field,
                                const Items& items) {
  auto* box = new QComboBox;
  box->setObjectName(name);
  box->setEditable(true);
  {
    // Filling the list must not pick an item for the options.
    const QSignalBlocker block(box);
    for (auto item : items) box->addItem(q(item));
  }
  // A typed text is held as typed, never added to the list.
  box->setInsertPolicy(QComboBox::NoInsert);
  connect(box, &QComboBox::currentTextChanged, this, [this, box, field](const QString& t) {
    if (!box->signalsBlocked()) session_.options.*field = t.toStdString();
  });
  refreshers_.push_back([this, box, field] {
    const QSignalBlocker block(box);
    box->setEditText(q(session_.options.*field));
  });
  return box;
}

QLineEdit* SpTools::textField(const char* name, std::string zel::ToolOptions::*field) {
  auto* edit = new QLineEdit;
  edit->setObjectName(name);
  connect(edit, &QLineEdit::textEdited, this,
          [this, field](const QString& t) { session_.options.*field = t.toStdString(); });
  refreshers_.push_back([this, edit, field] { edit->setText(q(session_.options.*field)); });
  return edit;
}

void SpTools::refreshFromOptions() {
  for (auto& r : refreshers_) r();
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
  zel::batchcommand(session_, host_, progress.hooks());
}
