#include "core/platform/processcontrol.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/platform/process.h"

extern char** environ;

namespace zel {
namespace {

constexpr int kPollMs = 50;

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
  const int keep[] = {l.devNull, l.outWrite, l.errWrite, l.execWrite, l.lifeline, l.guardWrite};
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
  for (;;) {
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(model), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
        info.si_pid == model)
      break;
    pollfd fd{l.lifeline, POLLIN, 0};
    if (::poll(&fd, 1, kPollMs) > 0) break;  // we are gone, or we gave up
  }
  // The model's group goes, whatever it left running; it is never waited for twice.
  ::kill(-model, SIGKILL);
  int status = 0;
  while (::waitpid(model, &status, 0) < 0 && errno == EINTR) {
  }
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

ProcessOutcome PosixProcessControl::run(const ProcessRequest& request,
                                        const CancelCheck& cancelRequested) {
  ProcessOutcome outcome;
  std::string program = request.program;
  if (program.find('/') == std::string::npos) {
    program = findOnPath({request.program});
    if (program.empty()) {
      outcome.startError = request.program + " is not on PATH";
      return outcome;
    }
  }
  if (cancelRequested && cancelRequested()) {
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
  const auto deadline = request.timeLimit ? std::optional(Clock::now() + *request.timeLimit)
                                          : std::optional<Clock::time_point>();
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
    pollfd fds[3];
    nfds_t count = 0;
    fds[count++] = {guardPipe[0], POLLIN, 0};
    if (outFd >= 0) fds[count++] = {outFd, POLLIN, 0};
    if (errFd >= 0) fds[count++] = {errFd, POLLIN, 0};
    ::poll(fds, count, kPollMs);
    if (outFd >= 0 && !drain(outFd, outcome.output)) closeFd(outFd);
    if (errFd >= 0 && !drain(errFd, outcome.errorText)) closeFd(errFd);
    if (fds[0].revents != 0) {
      readEnd(true);
      break;
    }
    if (cancelRequested && cancelRequested()) {
      outcome.cancelled = true;
      break;
    }
    if (deadline && Clock::now() >= *deadline) {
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
