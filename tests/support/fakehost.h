#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/host.h"
#include "core/platform/cancelsource.h"

namespace zel::test {

// A host that records what the rules show and answers from a script.
class FakeHost : public Host {
 public:
  struct Message {
    std::string text;
    Icon icon;
    Buttons buttons;
    std::string title;
  };

  // Everything the planner would have seen, in order.
  std::vector<Message> messages;
  std::vector<std::string> statuses;  // every status text set
  std::vector<std::string> events;    // messages and statuses interleaved: "msg:…", "status:…"

  // Answers to Yes/No questions, first in first out; No when empty.
  std::deque<Reply> replies;
  // File dialog answers, first in first out; cancelled when empty.
  std::deque<std::optional<std::string>> fileChoices;
  std::vector<std::string> fileDialogTitles;
  // The cancel whileCancellable hands its work and stopSource() gives: a
  // test cancels it (before the run, or from another thread during it).
  std::shared_ptr<CancelSource> cancel = std::make_shared<CancelSource>();
  std::vector<std::string> cancellableWaits;  // their waiting texts
  // waitUntil gives up after this many polls (it never sleeps).
  int waitPolls = 50;

  Reply message(const std::string& text, Icon icon, Buttons buttons,
                const std::string& title) override;
  void setStatus(const std::string& text) override;
  std::string status() const override { return status_; }
  std::optional<std::string> chooseFile(FileDialogMode mode, const std::string& title,
                                        const std::string& filterName, const std::string& pattern,
                                        const std::string& initialDir) override;
  bool waitUntil(const std::function<bool()>& ready, const std::string& waitingText) override;
  void whileCancellable(const std::string& waitingText,
                        const std::function<void(const CancelSource*)>& work) override;
  const CancelSource* stopSource() const override { return cancel.get(); }
  void planChanged() override { ++planChanges; }

  int planChanges = 0;

  // Texts of the messages only.
  std::vector<std::string> messageTexts() const;

 private:
  std::string status_ = "Ready";
};

}  // namespace zel::test
