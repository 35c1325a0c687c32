#include "core/platform/processcontrol.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/platform/cancelsource.h"
#include "core/platform/process.h"

extern char** environ;

namespace zel {
namespace {

// Only where the system has no process descriptors: how often the guard looks.
constexpr int kFallbackPollMs = 20;

// Messages of the guard to us, on its pipe.
enum : int { kModelPid = 1, kModelEnded = 2 };

void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// Keeps the last `limit` bytes of a stream.
void keepTail(std::string& buffer, const char* data, std::size_t n, std::size_t limit) {
  buffer.append(data, n);
  if (buffer.size() > limit) buffer.erase(0, buffer.size() - limit);
}

// Reads what is there without blocking; false at end of stream.
bool drain(int fd, std::string& into) {
  char buf[8192];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n > 0) {
      keepTail(into, buf, static_cast<std::size_t>(n), PosixProcessControl::kCaptureLimit);
      continue;
    }
    if (n == 0) return false;
    if (errno == EINTR) continue;
    return errno == EAGAIN || errno == EWOULDBLOCK;
  }
}

// Whole reads and writes of small records on a pipe; async-signal-safe.
bool writeWhole(int fd, const void* data, std::size_t n) {
  const char* p = static_cast<const char*>(data);
  while (n > 0) {
    ssize_t w = ::write(fd, p, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    p += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}
bool readWhole(int fd, void* data, std::size_t n) {
  char* p = static_cast<char*>(data);
  while (n > 0) {
    ssize_t r = ::read(fd, p, n);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    p += r;
    n -= static_cast<std::size_t>(r);
  }
  return true;
}

void setDefaultSignals() {
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGCHLD}) ::sigaction(s, &dfl, nullptr);
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

// What the forked processes need, all made before fork: after it only calls
// that are safe in a child of a threaded program.
struct Launch {
  const char* program;
  char* const* argv;
  const char* dir;
  int devNull, outWrite, errWrite, execWrite;
  int lifeline;    // read end: end of stream when we are gone or give up
  int guardWrite;  // the guard's messages to us
};

[[noreturn]] void runModel(const Launch& l, pid_t guard) {
  // Its own group, so that everything it starts is ended with it.
  ::setpgid(0, 0);
  // Ended with the guard however the guard ends; not started if it is gone.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != guard) ::_exit(127);
  setDefaultSignals();
  if (l.devNull >= 0) ::dup2(l.devNull, 0);
  ::dup2(l.outWrite, 1);
  ::dup2(l.errWrite, 2);
  int err = 0;
  if (l.dir && ::chdir(l.dir) != 0) {
    err = errno;
  } else {
    ::execve(l.program, l.argv, environ);
    err = errno;
  }
  writeWhole(l.execWrite, &err, sizeof err);
  ::_exit(127);
}

// Closes every descriptor the guard and the model do not need (only system
// calls: safe in a child of a threaded program).
void closeAllBut(const Launch& l) {
  int keep[] = {l.devNull, l.outWrite, l.errWrite, l.execWrite, l.lifeline, l.guardWrite};
  std::sort(std::begin(keep), std::end(keep));
  // Whole ranges at once where the system can: a loop over every possible
  // descriptor costs a system call each.
  int from = 3;
  bool ranges = true;
  for (int k : keep) {
    if (k < from) continue;
    if (k > from && ::syscall(SYS_close_range, from, k - 1, 0) != 0) ranges = false;
    from = k + 1;
  }
  if (ranges && ::syscall(SYS_close_range, from, ~0U, 0) == 0) return;
  rlimit lim{};
  rlim_t top = 4096;
  if (::getrlimit(RLIMIT_NOFILE, &lim) == 0 && lim.rlim_cur != RLIM_INFINITY)
    top = std::min<rlim_t>(lim.rlim_cur, 65536);
  for (int fd = 3; fd < static_cast<int>(top); ++fd) {
    bool kept = false;
    for (int k : keep) kept = kept || k == fd;
    if (!kept) ::close(fd);
  }
}

// Kills every child of this process that /proc lists; false when it cannot
// be listed. Only system calls and no allocation: the guard is a child of a
// threaded program.
bool killChildren() {
  char path[64] = "/proc/self/task/";
  std::size_t n = std::strlen(path);
  char digits[16];
  int d = 0;
  for (long v = ::getpid(); v > 0 && d < 15; v /= 10) digits[d++] = static_cast<char>('0' + v % 10);
  while (d > 0) path[n++] = digits[--d];
  std::memcpy(path + n, "/children", 10);
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char buf[4096];
  long pid = 0;
  ssize_t got;
  while ((got = ::read(fd, buf, sizeof buf)) > 0 || (got < 0 && errno == EINTR)) {
    for (ssize_t i = 0; i < got; ++i) {
      if (buf[i] >= '0' && buf[i] <= '9') {
        pid = pid * 10 + (buf[i] - '0');
      } else {
        if (pid > 0) ::kill(static_cast<pid_t>(pid), SIGKILL);
        pid = 0;
      }
    }
  }
  if (pid > 0) ::kill(static_cast<pid_t>(pid), SIGKILL);
  ::close(fd);
  return true;
}

// Ends and reaps everything the guard has adopted: each killed child's own
// children come to the guard (their subreaper) before the child can be
// reaped, so the next round finds them.
void endDescendants() {
  for (;;) {
    const bool listed = killChildren();
    pid_t reaped;
    while ((reaped = ::waitpid(-1, nullptr, listed ? 0 : WNOHANG)) < 0 && errno == EINTR) {
    }
    if (reaped <= 0) return;  // none left (or, unlisted, none ended yet)
  }
}

// Waits until the model has ended or the lifeline tells us to give up.
void waitForModelOrLifeline(pid_t model, int lifeline) {
#ifdef SYS_pidfd_open
  const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, model, 0));
#else
  const int pidfd = -1;
#endif
  if (pidfd >= 0) {
    pollfd fds[2] = {{lifeline, POLLIN, 0}, {pidfd, POLLIN, 0}};
    while (::poll(fds, 2, -1) < 0 && errno == EINTR) {
    }
    ::close(pidfd);
    return;
  }
  for (;;) {
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(model), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
        info.si_pid == model)
      return;
    pollfd fd{lifeline, POLLIN, 0};
    if (::poll(&fd, 1, kFallbackPollMs) > 0) return;
  }
}

// The guard stays between us and the model: it starts the model, tells us its
// id and how it ended, and kills the model's whole group when the model ends,
// when we give up (the lifeline closes) or when we die, however we die.
[[noreturn]] void runGuard(const Launch& l, pid_t parent) {
  // Another thread's run may have pipes open at our fork: holding their ends
  // would keep its lifeline and output streams from ever closing.
  closeAllBut(l);
  // No parent-death signal here: the guard outlives us just long enough to end
  // the model's group when the lifeline tells it we are gone.
  setDefaultSignals();
  struct sigaction ign {};
  ign.sa_handler = SIG_IGN;
  // Ctrl-C at a terminal reaches our whole group: the guard leaves it to us.
  for (int s : {SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGPIPE}) ::sigaction(s, &ign, nullptr);
  // Whatever the model starts and leaves (a daemon in a session of its own)
  // becomes ours when its parent ends, so that none escapes the end of the run.
  ::prctl(PR_SET_CHILD_SUBREAPER, 1);
  if (::getppid() != parent) ::_exit(0);
  const pid_t guard = ::getpid();
  const pid_t model = ::fork();
  if (model == 0) runModel(l, guard);
  if (model < 0) {
    int err = errno;
    writeWhole(l.execWrite, &err, sizeof err);
    ::_exit(0);
  }
  ::setpgid(model, model);
  ::close(l.execWrite);
  ::close(l.outWrite);
  ::close(l.errWrite);
  int record[2] = {kModelPid, model};
  writeWhole(l.guardWrite, record, sizeof record);
  waitForModelOrLifeline(model, l.lifeline);
  // The model's group goes, whatever it left running; it is never waited for twice.
  ::kill(-model, SIGKILL);
  int status = 0;
  while (::waitpid(model, &status, 0) < 0 && errno == EINTR) {
  }
  // Then whatever it started that left its group: nothing of the run outlives it.
  endDescendants();
  int ended[2] = {kModelEnded, status};
  writeWhole(l.guardWrite, ended, sizeof ended);
  ::_exit(0);
}

}  // namespace

std::string ProcessOutcome::describe() const {
  if (!started) return "could not be started" + (startError.empty() ? "" : ": " + startError);
  if (cancelled) return "was ended because the run was cancelled";
  if (timedOut) return "was ended at the time limit";
  if (signal != 0) {
    const char* name = ::strsignal(signal);
    return "ended by signal " + std::to_string(signal) +
           (name ? std::string(" (") + name + ")" : "");
  }
  if (exitCode < 0) return "ended in a way that could not be learnt";
  return "ended with exit status " + std::to_string(exitCode);
}

ProcessOutcome PosixProcessControl::run(const ProcessRequest& request, const CancelSource* cancel) {
  ProcessOutcome outcome;
  std::string program = request.program;
  if (program.find('/') == std::string::npos) {
    program = findOnPath({request.program});
    if (program.empty()) {
      outcome.startError = request.program + " is not on PATH";
      return outcome;
    }
  }
  if (cancel && cancel->cancelled()) {
    outcome.startError = "the run was cancelled";
    outcome.cancelled = true;
    return outcome;
  }

  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& a : request.args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  // Every descriptor of ours is closed on exec; the model gets only its three.
  int execPipe[2] = {-1, -1}, outPipe[2] = {-1, -1}, errPipe[2] = {-1, -1};
  int lifeline[2] = {-1, -1}, guardPipe[2] = {-1, -1};
  auto closeAll = [&] {
    for (int* p : {execPipe, outPipe, errPipe, lifeline, guardPipe}) {
      closeFd(p[0]);
      closeFd(p[1]);
    }
  };
  for (int* p : {execPipe, outPipe, errPipe, lifeline, guardPipe}) {
    if (::pipe2(p, O_CLOEXEC) != 0) {
      outcome.startError = std::strerror(errno);
      closeAll();
      return outcome;
    }
  }
  int devNull = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  const Launch launch{program.c_str(),
                      argv.data(),
                      request.workingDir.empty() ? nullptr : request.workingDir.c_str(),
                      devNull,
                      outPipe[1],
                      errPipe[1],
                      execPipe[1],
                      lifeline[0],
                      guardPipe[1]};
  const pid_t parent = ::getpid();
  const pid_t guard = ::fork();
  if (guard == 0) {
    ::close(lifeline[1]);  // else the lifeline never ends
    runGuard(launch, parent);
  }
  const int forkErrno = errno;
  closeFd(devNull);
  for (int* fd : {&execPipe[1], &outPipe[1], &errPipe[1], &lifeline[0], &guardPipe[1]})
    closeFd(*fd);
  if (guard < 0) {
    outcome.startError = std::strerror(forkErrno);
    closeAll();
    return outcome;
  }

  // However this is left: the lifeline closes (the guard ends the model's
  // group) and the guard is reaped.
  struct GuardScope {
    pid_t pid;
    int& lifeline;
    ~GuardScope() {
      closeFd(lifeline);
      while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
      }
    }
  } scope{guard, lifeline[1]};

  int record[2] = {0, 0};
  pid_t model = -1;
  if (readWhole(guardPipe[0], record, sizeof record) && record[0] == kModelPid) model = record[1];
  int err = 0;
  ssize_t n;
  while ((n = ::read(execPipe[0], &err, sizeof err)) < 0 && errno == EINTR) {
  }
  closeFd(execPipe[0]);
  if (model <= 0 || n > 0) {
    outcome.startError = std::strerror(n > 0 ? err : ECHILD);
    closeAll();
    return outcome;
  }
  outcome.started = true;
  for (int fd : {outPipe[0], errPipe[0], guardPipe[0]}) ::fcntl(fd, F_SETFL, O_NONBLOCK);

  using Clock = std::chrono::steady_clock;
  const bool limited = request.timeLimit.has_value();
  const Clock::time_point deadline =
      Clock::now() + request.timeLimit.value_or(std::chrono::milliseconds(0));
  bool known = false;
  int status = 0;
  int outFd = outPipe[0], errFd = errPipe[0];
  outPipe[0] = errPipe[0] = -1;
  auto readEnd = [&](bool wait) {
    if (wait) ::fcntl(guardPipe[0], F_SETFL, 0);
    int ended[2];
    if (readWhole(guardPipe[0], ended, sizeof ended) && ended[0] == kModelEnded) {
      known = true;
      status = ended[1];
    }
    return known;
  };
  for (;;) {
    pollfd fds[4];
    nfds_t count = 0;
    fds[count++] = {guardPipe[0], POLLIN, 0};
    const nfds_t cancelAt = count;
    fds[count++] = {cancel ? cancel->fd() : -1, POLLIN, 0};
    fds[count++] = {outFd, POLLIN, 0};
    fds[count++] = {errFd, POLLIN, 0};
    int waitMs = -1;
    if (limited) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      // Rounded up: woken before the limit, we would only wait again.
      waitMs = static_cast<int>(std::clamp<long long>(left + 1, 0, 1 << 30));
    }
    if (::poll(fds, count, waitMs) < 0 && errno != EINTR) break;
    if (outFd >= 0 && fds[2].revents != 0 && !drain(outFd, outcome.output)) closeFd(outFd);
    if (errFd >= 0 && fds[3].revents != 0 && !drain(errFd, outcome.errorText)) closeFd(errFd);
    if (fds[0].revents != 0) {
      readEnd(true);
      break;
    }
    if (cancel && (fds[cancelAt].revents != 0 || cancel->cancelled())) {
      outcome.cancelled = true;
      break;
    }
    if (limited && Clock::now() >= deadline) {
      outcome.timedOut = true;
      break;
    }
  }
  if (outcome.cancelled || outcome.timedOut) {
    // Ended at once by us; the guard then reaps it and reports.
    ::kill(-model, SIGKILL);
    closeFd(lifeline[1]);
    readEnd(true);
  }
  for (int* fd : {&outFd, &errFd}) {
    if (*fd < 0) continue;
    drain(*fd, *fd == outFd ? outcome.output : outcome.errorText);
    closeFd(*fd);
  }
  closeAll();
  if (!outcome.cancelled && !outcome.timedOut && known) {
    // An end that cannot be learnt (the guard lost) is no success.
    if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
  }
  return outcome;
}

ProcessControl& systemProcesses() {
  static PosixProcessControl processes;
  return processes;
}

}  // namespace zel
