#include "platform/processcontrol.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/process.h"

extern char** environ;

namespace zel {
namespace {

constexpr int kPollMs = 50;

void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// Keeps the last `limit` bytes of a stream.
void keepTail(std::string& buffer, const char* data, std::size_t n, std::size_t limit) {
  buffer.append(data, n);
  if (buffer.size() > limit) buffer.erase(0, buffer.size() - limit);
}

// The started child and its group: killed and reaped however run() is left.
struct Child {
  pid_t pid = -1;
  bool reaped = false;
  bool known = false;  // status holds how it ended (not so when waiting failed)
  int status = 0;

  void killGroup() const {
    if (pid > 0) ::kill(-pid, SIGKILL);
  }
  // Whether it has ended, leaving it unreaped so that its group id stays
  // its own until the group is killed.
  bool ended() const {
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0)
      return errno != EINTR;
    return info.si_pid == pid;
  }
  void reap() {
    while (!reaped) {
      pid_t r = ::waitpid(pid, &status, 0);
      if (r == pid) known = true;
      if (r == pid || (r < 0 && errno != EINTR)) reaped = true;
    }
  }
  ~Child() {
    if (pid <= 0) return;
    // Whatever the model left running in its group goes with it.
    killGroup();
    reap();
  }
};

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

  // Everything the child needs is made before fork: after it, only calls
  // that are safe in a child of a threaded program.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& a : request.args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const char* dir = request.workingDir.empty() ? nullptr : request.workingDir.c_str();

  int execPipe[2], outPipe[2], errPipe[2];
  if (::pipe2(execPipe, O_CLOEXEC) != 0) {
    outcome.startError = std::strerror(errno);
    return outcome;
  }
  if (::pipe2(outPipe, O_CLOEXEC) != 0) {
    outcome.startError = std::strerror(errno);
    ::close(execPipe[0]);
    ::close(execPipe[1]);
    return outcome;
  }
  if (::pipe2(errPipe, O_CLOEXEC) != 0) {
    outcome.startError = std::strerror(errno);
    for (int fd : {execPipe[0], execPipe[1], outPipe[0], outPipe[1]}) ::close(fd);
    return outcome;
  }
  int devNull = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  const pid_t parent = ::getpid();

  Child child;
  child.pid = ::fork();
  if (child.pid == 0) {
    ::setpgid(0, 0);
    // Ended with us however we end; if we are already gone, do not start.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(127);
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGCHLD})
      ::sigaction(s, &dfl, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    if (devNull >= 0) ::dup2(devNull, 0);
    ::dup2(outPipe[1], 1);
    ::dup2(errPipe[1], 2);
    int err = 0;
    if (dir && ::chdir(dir) != 0) {
      err = errno;
    } else {
      ::execve(argv[0], argv.data(), environ);
      err = errno;
    }
    ssize_t ignored = ::write(execPipe[1], &err, sizeof err);
    (void)ignored;
    ::_exit(127);
  }
  const int forkErrno = errno;
  closeFd(devNull);
  ::close(execPipe[1]);
  ::close(outPipe[1]);
  ::close(errPipe[1]);
  int outFd = outPipe[0], errFd = errPipe[0];
  if (child.pid < 0) {
    child.pid = -1;
    outcome.startError = std::strerror(forkErrno);
    ::close(execPipe[0]);
    closeFd(outFd);
    closeFd(errFd);
    return outcome;
  }
  // Both sides set the group, so no signal to it can come before it exists.
  ::setpgid(child.pid, child.pid);

  int err = 0;
  ssize_t n;
  while ((n = ::read(execPipe[0], &err, sizeof err)) < 0 && errno == EINTR) {
  }
  ::close(execPipe[0]);
  if (n > 0) {
    child.reap();
    child.pid = -1;
    outcome.startError = std::strerror(err);
    closeFd(outFd);
    closeFd(errFd);
    return outcome;
  }
  outcome.started = true;
  ::fcntl(outFd, F_SETFL, O_NONBLOCK);
  ::fcntl(errFd, F_SETFL, O_NONBLOCK);

  using Clock = std::chrono::steady_clock;
  const auto deadline = request.timeLimit ? std::optional(Clock::now() + *request.timeLimit)
                                          : std::optional<Clock::time_point>();
  while (!child.ended()) {
    pollfd fds[2];
    nfds_t count = 0;
    if (outFd >= 0) fds[count++] = {outFd, POLLIN, 0};
    if (errFd >= 0) fds[count++] = {errFd, POLLIN, 0};
    if (count > 0) {
      ::poll(fds, count, kPollMs);
    } else {
      ::usleep(kPollMs * 1000);
    }
    if (outFd >= 0 && !drain(outFd, outcome.output)) closeFd(outFd);
    if (errFd >= 0 && !drain(errFd, outcome.errorText)) closeFd(errFd);
    if (cancelRequested && cancelRequested()) {
      outcome.cancelled = true;
      break;
    }
    if (deadline && Clock::now() >= *deadline) {
      outcome.timedOut = true;
      break;
    }
  }
  // The program is done (or given up): nothing of its group may go on.
  child.killGroup();
  child.reap();
  for (int* fd : {&outFd, &errFd}) {
    if (*fd < 0) continue;
    drain(*fd, *fd == outFd ? outcome.output : outcome.errorText);
    closeFd(*fd);
  }
  if (!outcome.cancelled && !outcome.timedOut) {
    // An end that cannot be learnt is no success.
    if (child.known && WIFEXITED(child.status)) outcome.exitCode = WEXITSTATUS(child.status);
    if (child.known && WIFSIGNALED(child.status)) outcome.signal = WTERMSIG(child.status);
  }
  child.pid = -1;
  return outcome;
}

}  // namespace zel
