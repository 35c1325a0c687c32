#include "nutra/form1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocalSocket>
#include <QMessageBox>
#include <QPushButton>

#include "core/base/choices.h"
#include "core/base/useinplan.h"
#include "nutra/nutracalc.h"

namespace {

const char* const kColumnHeads = "   N          P2O5         K";

QLineEdit* makeBox(QWidget* parent, const char* name, const char* text) {
  auto* box = new QLineEdit(QString::fromLatin1(text), parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

QLabel* makeLabel(QWidget* parent, const char* name, const char* text) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  if (name != nullptr) label->setObjectName(QString::fromLatin1(name));
  return label;
}

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("ZEL Fertilizer Calculator"));
  buildControls();

  sink_ = [this](const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("nutra"), text, QMessageBox::Ok, this);
    box.exec();
  };

  connect(nutratype_, &QComboBox::activated, this, &Form1::kindChanged);
  connect(check1_, &QCheckBox::clicked, this, &Form1::applyDefaultAnalysis);
  connect(cal_, &QPushButton::clicked, this, &Form1::calculateClicked);
  connect(use_, &QPushButton::clicked, this, &Form1::useInPlan);
}

void Form1::setMessageSink(MessageSink sink) {
  sink_ = std::move(sink);
}

void Form1::buildControls() {
  nutratype_ = new QComboBox(this);
  nutratype_->setObjectName(QStringLiteral("nutratype"));
  nutratype_->setEditable(true);
  // Typed texts are read as they stand; they never join the list.
  nutratype_->setInsertPolicy(QComboBox::NoInsert);
  nutratype_->addItem(QString::fromLatin1(nutra::kPoultryManure));
  nutratype_->addItem(QString::fromLatin1(nutra::kCommercial));
  nutratype_->setCurrentIndex(0);

  amount_ = makeBox(this, "amount", "0.0");
  amtlbl_ = makeLabel(this, "amtlbl", "Amount (Ton/acre)");
  an_ = makeBox(this, "AN", "0");
  ap_ = makeBox(this, "AP", "0");
  ak_ = makeBox(this, "AK", "0");
  analbl_ = makeLabel(this, "analbl", "Analysis (lb/ton)");
  check1_ = new QCheckBox(QStringLiteral("Use Default For Poultry Litter"), this);
  check1_->setObjectName(QStringLiteral("Check1"));
  cal_ = new QPushButton(QStringLiteral("Calculate"), this);
  cal_->setObjectName(QStringLiteral("cal"));
  tn_ = makeBox(this, "TN", "0");
  tp_ = makeBox(this, "TP", "0");
  tk_ = makeBox(this, "TK", "0");

  // The boxes are as wide as the gaps of the column heads, so that each head
  // stands over its own box.
  const QFontMetrics metrics(font());
  const int boxWidth = metrics.horizontalAdvance(QStringLiteral("   N          ")) + 2;
  for (QLineEdit* box : {an_, ap_, ak_, tn_, tp_, tk_}) box->setFixedWidth(boxWidth);

  auto* grid = new QGridLayout(this);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(8);
  grid->setColumnMinimumWidth(1, 6);
  const int first = 2;  // column of the first analysis/result box

  grid->addWidget(makeLabel(this, "typelbl", "Fertilizer Type"), 0, 0);
  grid->addWidget(nutratype_, 0, first, 1, 3);
  grid->addWidget(amtlbl_, 1, 0);
  grid->addWidget(amount_, 1, first, 1, 3);
  grid->addWidget(makeLabel(this, "anahead", kColumnHeads), 2, first, 1, 3);
  grid->addWidget(analbl_, 3, 0);
  grid->addWidget(an_, 3, first);
  grid->addWidget(ap_, 3, first + 1);
  grid->addWidget(ak_, 3, first + 2);
  grid->addWidget(check1_, 4, first, 1, 3);
  grid->addWidget(cal_, 5, first, 1, 3, Qt::AlignLeft);
  grid->addWidget(makeLabel(this, "reshead", kColumnHeads), 6, first, 1, 3);
  grid->addWidget(makeLabel(this, "reslbl", "Amount Applied (lb/acre)"), 7, 0);
  grid->addWidget(tn_, 7, first);
  grid->addWidget(tp_, 7, first + 1);
  grid->addWidget(tk_, 7, first + 2);

  // "Use in plan": the result into a month of the plan on the main window.
  month_ = new QComboBox(this);
  month_->setObjectName(QStringLiteral("useMonth"));
  for (std::string_view m : zel::kMonthLabels)
    month_->addItem(QString::fromUtf8(m.data(), static_cast<int>(m.size())));
  month_->setToolTip(QStringLiteral("The month of the plan the N and P2O5 above go into."));
  use_ = new QPushButton(QStringLiteral("&Use in plan"), this);
  use_->setObjectName(QStringLiteral("useInPlan"));
  use_->setToolTip(
      QStringLiteral("Enter the N and P2O5 applied into the chosen month of the plan on the ZEL "
                     "Calculator window (litter or commercial, by the fertilizer type)."));
  answer_ = makeLabel(this, "useAnswer", "");
  answer_->setWordWrap(true);
  answer_->setMinimumWidth(3 * boxWidth);
  grid->addWidget(makeLabel(this, "uselbl", "Month of the plan"), 8, 0);
  grid->addWidget(month_, 8, first, 1, 2);
  grid->addWidget(use_, 8, first + 2);
  grid->addWidget(answer_, 9, 0, 1, first + 3);
  grid->setSizeConstraint(QLayout::SetFixedSize);
}

void Form1::useInPlan() {
  zel::MonthAmounts amounts;
  amounts.month = month_->currentIndex();
  amounts.litter = nutratype_->currentText() != QLatin1String(nutra::kCommercial);
  amounts.nitrogen = tn_->text().trimmed().toStdString();
  amounts.phosphate = tp_->text().trimmed().toStdString();
  const std::string request = zel::formatUseInPlan(amounts);
  if (!zel::parseUseInPlan(request)) {
    answer_->setText(QStringLiteral("Calculate first: the amounts applied are not numbers."));
    return;
  }
  QLocalSocket socket;
  socket.connectToServer(QString::fromStdString(zel::useInPlanSocketName()));
  if (!socket.waitForConnected(2000)) {
    answer_->setText(QStringLiteral("No ZEL Calculator window is open to take the result."));
    return;
  }
  socket.write(QByteArray::fromStdString(request));
  socket.flush();
  QByteArray reply;
  while (!reply.contains('\n') && socket.waitForReadyRead(5000)) reply += socket.readAll();
  const QString text = QString::fromUtf8(reply).trimmed();
  if (text.startsWith(QLatin1String("ok: ")))
    answer_->setText(QStringLiteral("The plan took it: ") + text.mid(4));
  else if (text.startsWith(QLatin1String("refused: ")))
    answer_->setText(QStringLiteral("Not entered: ") + text.mid(9));
  else
    answer_->setText(QStringLiteral("ZEL Calculator did not answer."));
}

QString Form1::useInPlanAnswer() const {
  return answer_->text();
}

void Form1::kindChanged(int index) {
  const QString kind = nutratype_->itemText(index);
  if (kind == QLatin1String(nutra::kPoultryManure)) {
    amtlbl_->setText(QStringLiteral("Amount (ton/acre)"));
    analbl_->setText(QStringLiteral("Analysis (lb/ton)"));
    check1_->setEnabled(true);
  } else if (kind == QLatin1String(nutra::kCommercial)) {
    amtlbl_->setText(QStringLiteral("Amount (lbs/acre)"));
    analbl_->setText(QStringLiteral("Analysis (%)"));
    check1_->setChecked(false);
    check1_->setEnabled(false);
  }
  applyDefaultAnalysis();
}

void Form1::applyDefaultAnalysis() {
  if (nutratype_->currentText() == QLatin1String(nutra::kPoultryManure) && check1_->isChecked()) {
    an_->setText(QString::fromLatin1(nutra::kDefaultN));
    ap_->setText(QString::fromLatin1(nutra::kDefaultP));
    ak_->setText(QString::fromLatin1(nutra::kDefaultK));
    for (QLineEdit* box : {an_, ap_, ak_}) box->setEnabled(false);
  }
  if (!check1_->isChecked()) {
    for (QLineEdit* box : {an_, ap_, ak_}) box->setEnabled(true);
  }
}

void Form1::calculateClicked() {
  nutra::NutraInputs in;
  in.kind = nutratype_->currentText().toStdString();
  in.amount = amount_->text().toStdString();
  in.an = an_->text().toStdString();
  in.ap = ap_->text().toStdString();
  in.ak = ak_->text().toStdString();

  const nutra::NutraOutcome out = nutra::calculate(in);
  switch (out.state) {
    case nutra::NutraOutcome::State::Results:
      tn_->setText(QString::fromStdString(out.tn));
      tp_->setText(QString::fromStdString(out.tp));
      tk_->setText(QString::fromStdString(out.tk));
      break;
    case nutra::NutraOutcome::State::Error:
      showError(QString::fromStdString(out.message));
      break;
    case nutra::NutraOutcome::State::Nothing:
      break;
  }
}

void Form1::showError(const QString& text) {
  if (sink_) sink_(text);
}
