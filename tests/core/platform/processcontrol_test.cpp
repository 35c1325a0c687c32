#include "core/platform/processcontrol.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include "core/platform/cancelsource.h"
#include "support/tempdir.h"

namespace zel {
namespace {

using namespace std::chrono_literals;

// Whether a process of that id is still alive (a zombie counts as gone).
bool alive(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string pidText, name, state;
  if (!(stat >> pidText >> name >> state)) return false;
  return state != "Z" && state != "X";
}

pid_t pidIn(const test::TempDir& dir, const std::string& name) {
  for (int i = 0; i < 100 && !dir.exists(name); ++i) std::this_thread::sleep_for(20ms);
  return dir.exists(name) ? static_cast<pid_t>(std::stol(dir.read(name))) : -1;
}

// Blocks until the program has written a line into the named pipe `name`
// of dir (made here): then it is running, whatever the machine's speed.
class Handshake {
 public:
  Handshake(const test::TempDir& dir, const std::string& name) : path_(dir.file(name)) {
    ::mkfifo(path_.c_str(), 0600);
  }
  std::string await() const {
    std::ifstream in(path_);  // opens once the program opens its end
    std::string line;
    std::getline(in, line);
    return line;
  }

 private:
  std::string path_;
};

struct ProcessControlTest : ::testing::Test {
  test::TempDir dir;
  PosixProcessControl processes;

  ProcessOutcome run(const std::string& script, std::optional<std::chrono::milliseconds> limit = {},
                     const CancelSource* cancel = nullptr) {
    test::writeScript(dir.file("program"), script);
    return processes.run({dir.file("program"), {}, dir.path(), limit}, cancel);
  }
};

// The substitute programs of a model, and how their ends are told apart.
TEST_F(ProcessControlTest, ExitStatusAndSignalAreTold) {
  struct Case {
    const char* script;
    bool succeeded;
    int exitCode;
    int signal;
  };
  const Case cases[] = {
      {"exit 0", true, 0, 0},
      {"exit 3", false, 3, 0},
      {"echo half > half.txt; kill -SEGV $$", false, -1, SIGSEGV},
      {"kill -KILL $$", false, -1, SIGKILL},
      {"kill -TERM $$", false, -1, SIGTERM},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    const ProcessOutcome o = run(c.script);
    EXPECT_TRUE(o.started);
    EXPECT_EQ(o.succeeded(), c.succeeded);
    EXPECT_EQ(o.exitCode, c.exitCode);
    EXPECT_EQ(o.signal, c.signal);
    EXPECT_FALSE(o.timedOut);
    EXPECT_FALSE(o.cancelled);
  }
  EXPECT_EQ(run("kill -SEGV $$").describe(), "ended by signal 11 (Segmentation fault)");
  EXPECT_EQ(run("exit 3").describe(), "ended with exit status 3");
}

TEST_F(ProcessControlTest, RunsInItsFolderWithArgumentsAndCapturesBothStreams) {
  test::writeScript(dir.file("program"),
                    "pwd; echo \"$1|$2\"; echo 'Total P: 11.98' ; echo oops >&2; "
                    "read line && echo stdin-had-data; true");
  const ProcessOutcome o =
      processes.run({dir.file("program"), {"a b", "c"}, dir.path(), std::nullopt});
  EXPECT_TRUE(o.succeeded());
  EXPECT_EQ(o.output, dir.path() + "\na b|c\nTotal P: 11.98\n");
  EXPECT_EQ(o.errorText, "oops\n");
}

TEST_F(ProcessControlTest, ALongOutputKeepsItsEnd) {
  const ProcessOutcome o =
      run("i=0; while [ $i -lt 20000 ]; do echo line $i; i=$((i+1)); done; "
          "echo last words >&2");
  EXPECT_TRUE(o.succeeded());
  EXPECT_LE(o.output.size(), PosixProcessControl::kCaptureLimit);
  EXPECT_EQ(o.output.substr(o.output.size() - 11), "line 19999\n");
  EXPECT_EQ(o.errorText, "last words\n");
}

TEST_F(ProcessControlTest, WhatCannotStartIsToldWithTheReason) {
  dir.write("data", "not a program");
  for (const std::string& program :
       {dir.file("missing"), dir.file("data"), std::string("no-such-program-zel")}) {
    SCOPED_TRACE(program);
    const ProcessOutcome o = processes.run({program, {}, dir.path(), std::nullopt});
    EXPECT_FALSE(o.started);
    EXPECT_FALSE(o.succeeded());
    EXPECT_FALSE(o.startError.empty());
  }
  test::writeScript(dir.file("program"), "exit 0");
  const ProcessOutcome noFolder =
      processes.run({dir.file("program"), {}, dir.file("no-folder"), std::nullopt});
  EXPECT_FALSE(noFolder.started);
}

TEST_F(ProcessControlTest, TheTimeLimitEndsTheProgramAndWhatItStarted) {
  const auto t0 = std::chrono::steady_clock::now();
  const ProcessOutcome o =
      run("(sleep 2; echo late > child.txt) & echo $! > child.pid; sleep 30; echo late > late.txt",
          300ms);
  EXPECT_LT(std::chrono::steady_clock::now() - t0, 10s);
  EXPECT_TRUE(o.started);
  EXPECT_TRUE(o.timedOut);
  EXPECT_FALSE(o.succeeded());
  EXPECT_EQ(o.describe(), "was ended at the time limit");
  // Whatever it had started is gone by the time the run returns.
  if (dir.exists("child.pid")) {
    EXPECT_FALSE(alive(std::stoi(dir.read("child.pid"))));
  }
  EXPECT_FALSE(dir.exists("late.txt"));
}

TEST_F(ProcessControlTest, CancelEndsTheProgramAtOnce) {
  Handshake started(dir, "started");
  CancelSource cancel;
  std::thread planner([&] {
    started.await();
    cancel.cancel();
  });
  const ProcessOutcome o = run("echo up > started; sleep 30", std::nullopt, &cancel);
  planner.join();
  EXPECT_TRUE(o.started);
  EXPECT_TRUE(o.cancelled);
  EXPECT_FALSE(o.succeeded());
  EXPECT_EQ(o.describe(), "was ended because the run was cancelled");
  // Cancelled before it starts: it never does.
  const ProcessOutcome early = run("echo ran > ran.txt", std::nullopt, &cancel);
  EXPECT_FALSE(early.started);
  EXPECT_TRUE(early.cancelled);
  EXPECT_FALSE(dir.exists("ran.txt"));
}

// A signal handler may cancel: the wait ends as it returns.
TEST_F(ProcessControlTest, ACancelFromASignalHandlerEndsTheProgram) {
  static CancelSource* fromHandler = nullptr;
  CancelSource cancel;
  fromHandler = &cancel;
  struct sigaction sa {
  }, saved{};
  sa.sa_handler = [](int) { fromHandler->cancel(); };
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  ASSERT_EQ(::sigaction(SIGUSR1, &sa, &saved), 0);
  Handshake started(dir, "started");
  std::thread signaller([&] {
    started.await();
    ::kill(::getpid(), SIGUSR1);
  });
  const ProcessOutcome o = run("echo up > started; sleep 30", std::nullopt, &cancel);
  signaller.join();
  ::sigaction(SIGUSR1, &saved, nullptr);
  EXPECT_TRUE(o.started);
  EXPECT_TRUE(o.cancelled);
}

// What the program leaves running in its group when it ends goes with it.
TEST_F(ProcessControlTest, NothingOfTheGroupOutlivesTheRun) {
  const ProcessOutcome o = run("(sleep 2; echo late > late.txt) & echo $! > child.pid; exit 0");
  EXPECT_TRUE(o.succeeded());
  const pid_t child = static_cast<pid_t>(std::stol(dir.read("child.pid")));
  ASSERT_GT(child, 0);
  // Ended and reaped before the run reported its end.
  EXPECT_FALSE(alive(child));
}

// The end is learnt even where children are reaped behind our back.
// Runs on other threads create pipes of their own; a run started meanwhile
// must not hold their ends open, or their streams would not end with them.
TEST_F(ProcessControlTest, ARunHoldsNoOtherDescriptorOpen) {
  int other[2];
  ASSERT_EQ(::pipe2(other, O_CLOEXEC), 0);
  Handshake started(dir, "started");
  CancelSource cancel;
  ProcessOutcome o;
  std::thread running([&] { o = run("echo up > started; sleep 30", std::nullopt, &cancel); });
  started.await();  // the guard has started the program: its descriptors are settled
  ::close(other[1]);
  pollfd fd{other[0], POLLIN, 0};
  // The write end was ours alone: its end is there now, while the program runs.
  EXPECT_EQ(::poll(&fd, 1, 0), 1);
  char byte;
  EXPECT_EQ(::read(other[0], &byte, 1), 0);
  ::close(other[0]);
  cancel.cancel();
  running.join();
  EXPECT_TRUE(o.cancelled);
}

// A descendant that left the program's group and session is ended with the
// run, before the run reports its end.
TEST_F(ProcessControlTest, ADescendantInASessionOfItsOwnEndsWithTheRun) {
  struct Case {
    const char* how;
    const char* tail;
  };
  const Case cases[] = {{"the program exits", "exit 0"},
                        {"the program is killed", "kill -KILL $$"},
                        {"the time limit", "sleep 30"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    std::remove(dir.file("pipe").c_str());
    const ProcessOutcome o =
        run(std::string("mkfifo pipe; setsid sh -c 'echo $$ > pipe; exec sleep 300' & "
                        "read pid < pipe; echo $pid > child.pid; ") +
                c.tail,
            std::chrono::milliseconds(c.tail[0] == 's' ? 500 : 60000));
    EXPECT_TRUE(o.started);
    const pid_t child = static_cast<pid_t>(std::stol(dir.read("child.pid")));
    ASSERT_GT(child, 0);
    // Not even a zombie: the guard has reaped it.
    EXPECT_FALSE(alive(child));
    EXPECT_NE(::kill(child, 0), 0);
  }
}

TEST_F(ProcessControlTest, TheEndIsLearntWhenChildrenAreReapedElsewhere) {
  test::writeScript(dir.file("program"), "exit 3");
  const pid_t waiter = ::fork();
  ASSERT_GE(waiter, 0);
  if (waiter == 0) {
    std::signal(SIGCHLD, SIG_IGN);
    PosixProcessControl own;
    const ProcessOutcome o = own.run({dir.file("program"), {}, dir.path(), std::nullopt});
    ::_exit(o.started && o.exitCode == 3 ? 0 : 1);
  }
  int status = 0;
  ::waitpid(waiter, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// The program, and all it started, dies with the one that waits for it, even
// when that one is killed outright.
TEST_F(ProcessControlTest, TheProgramEndsWithItsParent) {
  test::writeScript(dir.file("program"),
                    "(sleep 2; echo late > late.txt) & echo $! > child.pid; "
                    "setsid sh -c 'echo $$ > away.pid; exec sleep 300' & echo $$ > model.pid; "
                    "sleep 30");
  const pid_t waiter = ::fork();
  ASSERT_GE(waiter, 0);
  if (waiter == 0) {
    PosixProcessControl own;
    own.run({dir.file("program"), {}, dir.path(), std::nullopt});
    ::_exit(0);
  }
  const pid_t model = pidIn(dir, "model.pid");
  const pid_t child = pidIn(dir, "child.pid");
  const pid_t away = pidIn(dir, "away.pid");
  ASSERT_GT(model, 0);
  ASSERT_GT(child, 0);
  ASSERT_GT(away, 0);
  EXPECT_TRUE(alive(model));
  ::kill(waiter, SIGKILL);
  int status = 0;
  ::waitpid(waiter, &status, 0);
  for (int i = 0; i < 250 && (alive(model) || alive(child) || alive(away)); ++i)
    std::this_thread::sleep_for(20ms);
  EXPECT_FALSE(alive(model));
  EXPECT_FALSE(alive(child));
  EXPECT_FALSE(alive(away));
}

}  // namespace
}  // namespace zel
