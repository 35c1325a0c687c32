#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "core/app/session.h"
#include "core/base/host.h"

class FrmLogin;
class SpTools;
class WindowSet;

// The developer tools of one run of the program: the login window and the
// options window it guards, each created on its first opening and kept to the
// end of the program.
class DevTools : public QObject {
  Q_OBJECT
 public:
  DevTools(zel::Session& session, zel::Host& host);
  ~DevTools() override;

  // Opens the login window.
  void showLogin();
  // The about window's picture opens the login window.
  void openFrom(WindowSet& windows);

  // What the third wrong password does after its message; by default it
  // closes every window and ends the program.
  void setEndProgramHandler(std::function<void()> f) { endProgram_ = std::move(f); }

  // Nothing before their first opening.
  FrmLogin* loginWindow() const { return login_.get(); }
  SpTools* optionsWindow() const { return options_.get(); }

 private:
  void showOptions();
  void endProgram();

  zel::Session& session_;
  zel::Host& host_;
  std::function<void()> endProgram_;
  std::unique_ptr<SpTools> options_;
  std::unique_ptr<FrmLogin> login_;
};
