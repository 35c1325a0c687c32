#include "platform/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

extern char** environ;

namespace zel {
namespace {

std::vector<char*> argvOf(const std::string& program, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  return argv;
}

bool spawn(pid_t& pid, const std::string& program, const std::vector<std::string>& args,
           const std::string& workingDir) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!workingDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingDir.c_str());
  auto argv = argvOf(program, args);
  // A bare name is looked up on PATH; a path is taken as it stands.
  bool bare = program.find('/') == std::string::npos;
  int rc = bare ? posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ)
                : posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0;
}

}  // namespace

bool runProgramAndWait(const std::string& program, const std::vector<std::string>& args,
                       const std::string& workingDir) {
  pid_t pid = 0;
  if (!spawn(pid, program, args, workingDir)) return false;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return true;
}

bool startProgramDetached(const std::string& program, const std::vector<std::string>& args) {
  // Two forks: the middle process ends at once, so the program is adopted by
  // init and never lingers as our zombie. A pipe closed on exec tells whether
  // the exec succeeded.
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return false;
  auto argv = argvOf(program, args);
  pid_t middle = ::fork();
  if (middle < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return false;
  }
  if (middle == 0) {
    ::setsid();
    pid_t child = ::fork();
    if (child == 0) {
      ::execvp(program.c_str(), argv.data());
      int err = errno;
      ssize_t ignored = ::write(fds[1], &err, sizeof err);
      (void)ignored;
      ::_exit(127);
    }
    ::_exit(child < 0 ? 1 : 0);
  }
  ::close(fds[1]);
  int status = 0;
  while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
  }
  int err = 0;
  ssize_t n;
  while ((n = ::read(fds[0], &err, sizeof err)) < 0 && errno == EINTR) {
  }
  ::close(fds[0]);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 && n == 0;
}

std::string findOnPath(const std::vector<std::string>& names) {
  const char* path = std::getenv("PATH");
  if (!path) return {};
  std::string dirs(path);
  for (const auto& name : names) {
    std::size_t start = 0;
    while (start <= dirs.size()) {
      std::size_t end = dirs.find(':', start);
      if (end == std::string::npos) end = dirs.size();
      std::string dir = end > start ? dirs.substr(start, end - start) : std::string(".");
      std::string full = dir + "/" + name;
      if (::access(full.c_str(), X_OK) == 0 && !std::filesystem::is_directory(full)) return full;
      start = end + 1;
    }
  }
  return {};
}

}  // namespace zel
