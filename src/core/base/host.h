#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zel {

class CancelSource;  // core/platform/cancelsource.h: a cancel waiters see at once

// What a message box shows beside its text.
enum class Icon { None, Information, Exclamation, Critical, Question };
enum class Buttons { Ok, YesNo };
enum class Reply { Ok, Yes, No };
enum class FileDialogMode { Open, Save };

// What the planner sees and answers: the Qt windows, zel-cli and the tests
// each provide one. Starting programs is process control's
// (core/platform/launch.h), the time a clock's (core/base/clock.h).
class Host {
 public:
  virtual ~Host() = default;

  // A modal message box. An empty title means the application's title.
  virtual Reply message(const std::string& text, Icon icon = Icon::None,
                        Buttons buttons = Buttons::Ok, const std::string& title = {}) = 0;

  bool ask(const std::string& text, const std::string& title, Icon icon = Icon::None) {
    return message(text, icon, Buttons::YesNo, title) == Reply::Yes;
  }

  // The status box: replace its whole text and repaint it at once.
  virtual void setStatus(const std::string& text) = 0;
  virtual std::string status() const = 0;

  // A file dialog; nothing when the planner cancels.
  virtual std::optional<std::string> chooseFile(FileDialogMode mode, const std::string& title,
                                                const std::string& filterName,
                                                const std::string& pattern,
                                                const std::string& initialDir) = 0;

  // Let pending window events run (between plans of a batch, say).
  virtual void processEvents() {}

  // Wait until ready() holds, showing waitingText; false when the planner
  // cancels the wait or the host's time limit for such waits passes.
  virtual bool waitUntil(const std::function<bool()>& ready, const std::string& waitingText) = 0;

  // Runs work while waitingText is shown with a way to cancel. work is handed
  // the cancel to wait on beside whatever it waits for (null: it is never
  // cancelled); it must not touch the windows, which may stay alive meanwhile.
  virtual void whileCancellable(const std::string& waitingText,
                                const std::function<void(const CancelSource*)>& work) {
    (void)waitingText;
    work(stopSource());
  }

  // The cancel of long work done for this host (a batch, a sweep): set by the
  // console's Ctrl-C, TERM and HUP. Null: such work is not cancelled this way.
  virtual const CancelSource* stopSource() const { return nullptr; }

  // Blocks until one of the descriptors can be read (negative ones are left
  // out), keeping the windows alive meanwhile.
  virtual void waitForInput(const std::vector<int>& descriptors);

  // The core changed the plan (loaded it, emptied blank month entries): the
  // windows show it afresh.
  virtual void planChanged() {}
};

}  // namespace zel
