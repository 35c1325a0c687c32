#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "core/base/clock.h"
#include "core/base/host.h"

namespace zel {

// A message a run on a worker would have shown.
struct Message {
  std::string text;
  Icon icon;
  Buttons buttons;
  std::string title;
};

// The planner's side for a run on a worker thread: what would have been
// shown is kept, to be shown by the caller's host in order once the run's
// turn comes; questions are answered No (a worker's report lies outside its
// working folder, so none is asked). The model's wait and every lock wait
// end when stopping is cancelled (null: never).
class WorkerHost : public Host {
 public:
  explicit WorkerHost(const CancelSource* stopping, int waitLimitSeconds = 0)
      : stopping_(stopping), waitLimit_(waitLimitSeconds) {}

  Reply message(const std::string& text, Icon icon, Buttons buttons,
                const std::string& title) override {
    messages.push_back({text, icon, buttons, title});
    return buttons == Buttons::YesNo ? Reply::No : Reply::Ok;
  }
  void setStatus(const std::string& text) override { status_ = text; }
  std::string status() const override { return status_; }
  std::optional<std::string> chooseFile(FileDialogMode, const std::string&, const std::string&,
                                        const std::string&, const std::string&) override {
    return std::nullopt;
  }
  // The worker's folder is its own; only another program pointed at the same
  // folder could hold it. Given up when the work is being stopped or the wait
  // limit (seconds, 0: none) passes.
  bool waitUntil(const std::function<bool()>& ready, const std::string&) override;
  void whileCancellable(const std::string&,
                        const std::function<void(const CancelSource*)>& work) override {
    work(stopping_);
  }
  const CancelSource* stopSource() const override { return stopping_; }
  // The batch loader has read a plan file into the session.
  void planChanged() override { loaded = true; }

  // Shows the kept messages through host, in the order they came.
  void replay(Host& host) const;

  std::vector<Message> messages;
  bool loaded = false;

 private:
  const CancelSource* stopping_;
  int waitLimit_;
  std::string status_ = "Ready";
};

// The caller's clock for workers on several threads: one asks it at a time.
class SharedClock : public Clock {
 public:
  explicit SharedClock(Clock& clock) : clock_(clock) {}
  Stamp now() override {
    std::lock_guard<std::mutex> lock(mutex_);
    return clock_.now();
  }

 private:
  Clock& clock_;
  std::mutex mutex_;
};

// The job folder of one batch, sweep or comparison: a folder of its own,
// made with a unique name (job-XXXXXX) under the root named, or under the
// system's temporary folder when none is. It holds the workers' working
// folders and goes at the end with everything in it; no other run uses or
// removes it, so runs sharing a root never meet.
class WorkRoot {
 public:
  explicit WorkRoot(const std::string& named);
  ~WorkRoot();
  WorkRoot(const WorkRoot&) = delete;
  WorkRoot& operator=(const WorkRoot&) = delete;

  bool usable() const { return !path_.empty(); }
  const std::string& path() const { return path_; }
  // The working folder of worker job (from 1), inside path().
  std::string folder(int job) const;

 private:
  std::string path_;
};

}  // namespace zel
