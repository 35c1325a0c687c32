#pragma once

#include <QDialog>
#include <functional>

#include "core/base/host.h"

class QLineEdit;

// The login gate of the developer options. Created once and then only hidden
// and shown, so that the typed text and the failed tries last until the
// program ends; the third failure ends the program.
class FrmLogin : public QDialog {
  Q_OBJECT
 public:
  // showOptions opens the options window; endProgram closes the windows and
  // ends the program.
  FrmLogin(zel::Host& host, std::function<void()> showOptions, std::function<void()> endProgram,
           QWidget* parent = nullptr);

  int failures() const { return failures_; }
  QLineEdit* passwordBox() const { return txtPassword_; }

 private:
  void onOK();

  zel::Host& host_;
  std::function<void()> showOptions_;
  std::function<void()> endProgram_;
  QLineEdit* txtPassword_ = nullptr;
  // Every wrong password of this run of the program; never reset.
  int failures_ = 0;
};
