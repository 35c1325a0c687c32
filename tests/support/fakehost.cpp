#include "support/fakehost.h"

namespace zel::test {

Reply FakeHost::message(const std::string& text, Icon icon, Buttons buttons,
                        const std::string& title) {
  messages.push_back({text, icon, buttons, title});
  events.push_back("msg:" + text);
  if (buttons == Buttons::Ok) return Reply::Ok;
  if (replies.empty()) return Reply::No;
  Reply r = replies.front();
  replies.pop_front();
  return r;
}

void FakeHost::setStatus(const std::string& text) {
  status_ = text;
  statuses.push_back(text);
  events.push_back("status:" + text);
}

std::optional<std::string> FakeHost::chooseFile(FileDialogMode, const std::string& title,
                                                const std::string&, const std::string&,
                                                const std::string&) {
  fileDialogTitles.push_back(title);
  if (fileChoices.empty()) return std::nullopt;
  auto c = fileChoices.front();
  fileChoices.pop_front();
  return c;
}

void FakeHost::whileCancellable(const std::string& waitingText,
                                const std::function<void(const CancelSource*)>& work) {
  cancellableWaits.push_back(waitingText);
  work(cancel.get());
}

bool FakeHost::waitUntil(const std::function<bool()>& ready, const std::string& waitingText) {
  setStatus(waitingText);
  for (int i = 0; i < waitPolls; ++i)
    if (ready()) return true;
  return false;
}

std::vector<std::string> FakeHost::messageTexts() const {
  std::vector<std::string> out;
  for (const auto& m : messages) out.push_back(m.text);
  return out;
}

}  // namespace zel::test
