#include "gui/tools/frmlogin.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/tools/password.h"

namespace {
constexpr int kTriesAllowed = 3;
}

FrmLogin::FrmLogin(zel::Host& host, std::function<void()> showOptions,
                   std::function<void()> endProgram, QWidget* parent)
    : QDialog(parent),
      host_(host),
      showOptions_(std::move(showOptions)),
      endProgram_(std::move(endProgram)) {
  setObjectName("frmLogin");
  setWindowTitle("Login for Special Options");
  auto* grid = new QGridLayout(this);
  auto* label = new QLabel("&Password:");
  label->setObjectName("lblLabels(1)");
  txtPassword_ = new QLineEdit;
  txtPassword_->setObjectName("txtPassword");
  txtPassword_->setEchoMode(QLineEdit::Password);
  label->setBuddy(txtPassword_);
  grid->addWidget(label, 0, 0);
  grid->addWidget(txtPassword_, 0, 1);

  auto* ok = new QPushButton("OK");
  ok->setObjectName("cmdOK");
  ok->setDefault(true);
  auto* cancel = new QPushButton("Cancel");
  cancel->setObjectName("cmdCancel");
  cancel->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  grid->addLayout(buttons, 1, 0, 1, 2);

  connect(ok, &QPushButton::clicked, this, &FrmLogin::onOK);
  // Cancel, Escape and the title-bar button all only hide the window
  // (QDialog::reject); the text and the counter stay.
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmLogin::onOK() {
  if (zel::passwordMatches(txtPassword_->text().toStdString(), zel::devPassword())) {
    if (showOptions_) showOptions_();
    hide();
  } else {
    host_.message("Invalid Password, try again!", zel::Icon::None, zel::Buttons::Ok, "Login");
    ++failures_;
    // The next typing replaces the wrong password.
    txtPassword_->setFocus();
    txtPassword_->selectAll();
  }
  if (failures_ >= kTriesAllowed) {
    host_.message(
        "You do not know the password, This option is for Veldran developers only. You should "
        "not be here. Program closing.");
    if (endProgram_) endProgram_();
  }
}
