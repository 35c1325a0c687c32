#pragma once

#include <functional>
#include <string>

#include "core/base/clock.h"
#include "core/base/host.h"
#include "core/platform/processcontrol.h"

class QPlainTextEdit;

// The planner's side of the program in windows: message boxes, the status
// box, file dialogs and the wait for the model.
// The programs the windows run (the model): the one POSIX process control.
zel::ProcessControl& windowProcesses();

// The time in the desktop's forms (the system locale's short date, long and
// short time): what the windows' runs stamp their files with.
class QtClock : public zel::Clock {
 public:
  zel::Stamp now() override;
};
zel::Clock& windowClock();

class QtHost : public zel::Host {
 public:
  QtHost() = default;

  void setStatusBox(QPlainTextEdit* box) { statusBox_ = box; }
  void setPlanChangedHandler(std::function<void()> f) { onPlanChanged_ = std::move(f); }

  zel::Reply message(const std::string& text, zel::Icon icon, zel::Buttons buttons,
                     const std::string& title) override;
  void setStatus(const std::string& text) override;
  std::string status() const override;
  std::optional<std::string> chooseFile(zel::FileDialogMode mode, const std::string& title,
                                        const std::string& filterName, const std::string& pattern,
                                        const std::string& initialDir) override;
  void processEvents() override;
  bool waitUntil(const std::function<bool()>& ready, const std::string& waitingText) override;
  // work runs on a thread of its own while the windows repaint but take no
  // command; a dialog with Cancel shows once the work has lasted half a
  // second. The end of the work and the Cancel are seen the moment they come.
  void whileCancellable(const std::string& waitingText,
                        const std::function<void(const zel::CancelSource*)>& work) override;
  void waitForInput(const std::vector<int>& descriptors) override;
  void planChanged() override;

 private:
  QPlainTextEdit* statusBox_ = nullptr;
  std::string status_ = "Ready";
  std::function<void()> onPlanChanged_;
};
