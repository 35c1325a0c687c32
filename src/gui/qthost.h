#pragma once

#include <functional>
#include <string>

#include "app/host.h"

class QPlainTextEdit;

// The planner's side of the program in windows: message boxes, the status
// box, file dialogs, started programs and the wait for the model.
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
  bool startDetached(const std::string& program, const std::vector<std::string>& args) override;
  bool runAndWait(const std::string& program, const std::string& workingDir) override;
  zel::Stamp now() override;
  void processEvents() override;
  bool waitUntil(const std::function<bool()>& ready, const std::string& waitingText) override;
  void planChanged() override;

 private:
  QPlainTextEdit* statusBox_ = nullptr;
  std::string status_ = "Ready";
  std::function<void()> onPlanChanged_;
};
