#include "core/run/batchparallel.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "core/base/textfile.h"
#include "core/platform/cancelsource.h"
#include "core/run/batchlist.h"
#include "core/run/workerhost.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

// What became of one listed name, waiting for its turn.
struct Done {
  enum Kind { NotAPlan, Skipped, Ran } kind = NotAPlan;
  BatchPlanOutcome outcome = BatchPlanOutcome::NoReport;
  std::vector<Message> messages;
  std::optional<Plan> plan;                    // the plan as run, when the file could be loaded
  std::optional<std::string> curveNumberText;  // the curve number note, when this run set it
  std::optional<std::vector<std::string>> monthly;  // monthly.txt of a detailed run
};

struct Job {
  int n;
  std::string name;
};

// Tells the batch thread that a result is there: a descriptor it waits on
// beside the cancel, with the windows kept alive.
class Wakeup {
 public:
  Wakeup() : fd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
  ~Wakeup() {
    if (fd_ >= 0) ::close(fd_);
  }
  Wakeup(const Wakeup&) = delete;
  Wakeup& operator=(const Wakeup&) = delete;
  bool usable() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  void notify() {
    const std::uint64_t one = 1;
    while (::write(fd_, &one, sizeof one) < 0 && errno == EINTR) {
    }
  }
  void clear() {
    std::uint64_t count;
    while (::read(fd_, &count, sizeof count) < 0 && errno == EINTR) {
    }
  }

 private:
  int fd_;
};

struct Shared {
  std::mutex m;
  std::condition_variable jobReady;
  Wakeup doneReady;
  std::deque<Job> queue;
  std::map<int, Done> done;
  int running = 0;
  bool closing = false;
};

Done runOne(Session& session, ProcessControl& processes, const std::string& name, Clock& clock,
            const CancelSource& stopping) {
  Done d;
  d.kind = Done::Ran;
  WorkerHost host(&stopping, session.modelTimeLimit);
  try {
    const std::string monthly = session.inWork("monthly.txt");
    std::error_code ec;
    fs::remove(monthly, ec);
    // Only a run that reached the management writer has a curve number; the
    // others leave the one of the plan before them in the list.
    RunRecord record;
    d.outcome = runbatchfile(session, host, processes, name, clock, &record);
    if (host.loaded) d.plan = session.plan;
    if (!record.curveNumberText.empty()) d.curveNumberText = record.curveNumberText;
    if (session.options.highDetailOutput == 1) d.monthly = readTextLines(monthly);
  } catch (const std::exception& e) {
    host.message(std::string("The plan could not be run: ") + e.what(), Icon::Critical, Buttons::Ok,
                 {});
    d.outcome = BatchPlanOutcome::NoReport;
  }
  d.messages = std::move(host.messages);
  return d;
}

}  // namespace

void runbatchparallel(Session& session, Host& host, ProcessControl& processes,
                      const std::vector<std::string>& names, const BatchSettings& settings,
                      const BatchProgress& progress, BatchResult& result, Clock& clock) {
  const int count = static_cast<int>(names.size());
  WorkRoot root(settings.workDir);
  Shared shared;
  if (!root.usable() || !shared.doneReady.usable()) {
    host.message("No folder for the batch's working folders can be made.", Icon::Critical);
    result.cancelled = true;
    countNotRun(result, names, 0);
    return;
  }

  SharedClock sharedClock(clock);
  // Ends the running models and starts no other: the caller's cancel, or a
  // plan that gave up its wait.
  CancelSource stopping;
  auto stop = [&] {
    if (stopping.cancelled()) return false;
    stopping.cancel();
    return true;
  };

  const int jobs = std::max(1, std::min(settings.jobs, std::max(1, count)));
  std::vector<std::thread> workers;
  workers.reserve(static_cast<std::size_t>(jobs));
  for (int j = 1; j <= jobs; ++j) {
    Session own = session;
    own.workDir = root.folder(j);
    workers.emplace_back([&shared, &sharedClock, &stopping, &processes, own]() mutable {
      for (;;) {
        Job job;
        {
          std::unique_lock<std::mutex> lock(shared.m);
          shared.jobReady.wait(lock, [&] { return shared.closing || !shared.queue.empty(); });
          if (shared.queue.empty()) return;
          job = std::move(shared.queue.front());
          shared.queue.pop_front();
        }
        Done d = runOne(own, processes, job.name, sharedClock, stopping);
        {
          std::lock_guard<std::mutex> lock(shared.m);
          shared.done.emplace(job.n, std::move(d));
          --shared.running;
        }
        shared.doneReady.notify();
      }
    });
  }

  // Results wait for their turn; so that they stay few however long the
  // list, no plan starts further than this ahead of the next one shown.
  const int window = 4 * jobs;
  std::optional<std::vector<std::string>> lastMonthly;
  bool stopAsked = false;  // no further plan starts; those running finish
  int next = 1;            // the next name to start
  int deliver = 1;         // the next name whose result is shown
  for (;;) {
    if (settings.cancel && settings.cancel->cancelled() && stop()) {
      result.cancelled = true;
      countNotRun(result, names, static_cast<std::size_t>(next - 1));
    }
    // Start what may start, in list order.
    while (!stopAsked && !stopping.cancelled() && next <= count && next - deliver < window) {
      const std::string& name = names[static_cast<std::size_t>(next - 1)];
      const bool plan = isBatchPlanName(name);
      const bool skip = plan && settings.resume && batchPlanIsCurrent(name);
      {
        std::lock_guard<std::mutex> lock(shared.m);
        if (plan && !skip && shared.running >= jobs) break;
      }
      if ((progress.starting && !progress.starting(next, count, name)) ||
          (settings.stopRequested && settings.stopRequested())) {
        // Asked between plans: those running finish.
        stopAsked = true;
        result.cancelled = true;
        countNotRun(result, names, static_cast<std::size_t>(next - 1));
        break;
      }
      {
        std::lock_guard<std::mutex> lock(shared.m);
        if (plan && !skip) {
          shared.queue.push_back({next, name});
          ++shared.running;
        } else {
          Done d;
          d.kind = skip ? Done::Skipped : Done::NotAPlan;
          shared.done.emplace(next, std::move(d));
        }
      }
      if (plan && !skip) shared.jobReady.notify_one();
      ++next;
    }

    // Show every result whose turn has come.
    for (;;) {
      Done d;
      {
        std::lock_guard<std::mutex> lock(shared.m);
        auto it = shared.done.find(deliver);
        if (it == shared.done.end()) break;
        d = std::move(it->second);
        shared.done.erase(it);
      }
      if (d.kind != Done::NotAPlan) ++result.plans;
      if (d.kind == Done::Skipped) ++result.skipped;
      if (d.kind == Done::Ran) {
        if (d.plan) {
          session.plan = std::move(*d.plan);
          host.planChanged();
        }
        if (d.curveNumberText) result.curveNumberText = *d.curveNumberText;
        for (const Message& m : d.messages) host.message(m.text, m.icon, m.buttons, m.title);
        tallyBatchOutcome(result, d.outcome);
        if (d.monthly) lastMonthly = std::move(d.monthly);
        if (d.outcome == BatchPlanOutcome::Cancelled && !stopAsked && stop())
          countNotRun(result, names, static_cast<std::size_t>(next - 1));
      }
      host.setStatus(batchProgressText(deliver, count));
      host.processEvents();
      if (progress.finished) progress.finished(deliver, count);
      ++deliver;
    }

    if (deliver == next && (stopAsked || stopping.cancelled() || next > count)) break;
    {
      // Results taken meanwhile may have freed a worker: start before waiting.
      std::lock_guard<std::mutex> lock(shared.m);
      const bool canStart = !stopAsked && !stopping.cancelled() && next <= count &&
                            next - deliver < window && shared.running < jobs;
      if (canStart || shared.done.count(deliver) > 0) continue;
    }
    // Until a result comes or the caller cancels (seen once).
    const bool watchCancel = settings.cancel && !stopping.cancelled();
    host.waitForInput({shared.doneReady.fd(), watchCancel ? settings.cancel->fd() : -1});
    shared.doneReady.clear();
    host.processEvents();
  }

  {
    std::lock_guard<std::mutex> lock(shared.m);
    shared.closing = true;
  }
  shared.jobReady.notify_all();
  for (auto& w : workers) w.join();

  // As one plan after another would leave it: the table of the last plan run.
  if (lastMonthly) {
    std::string error;
    // Where a detailed run of this session leaves it (an installation is not written).
    const std::string path =
        session.workDir.empty() ? session.appDir + "/monthly.txt" : session.inWork("monthly.txt");
    if (!writeTextFile(path, *lastMonthly, &error))
      host.message("The monthly table cannot be written: " + error, Icon::Critical);
  }
}

}  // namespace zel
