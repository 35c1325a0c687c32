#include <clocale>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "about/association.h"
#include "app/installation.h"
#include "app/session.h"
#include "app/version.h"
#include "cliargs.h"
#include "commands.h"
#include "consolehost.h"

int main(int argc, char** argv) {
  using namespace zel::cli;
  std::setlocale(LC_TIME, "");
  std::vector<std::string> words(argv + 1, argv + argc);
  std::string error;
  auto args = parseArgs(words, &error);
  if (!args) {
    std::fprintf(stderr, "zel-cli: %s\n\n%s", error.c_str(), kUsage);
    return kUsageError;
  }
  if (args->help) {
    std::fputs(kUsage, stdout);
    return kDone;
  }
  if (args->version) {
    std::fputs(zel::versionLine("zel-cli").c_str(), stdout);
    return kDone;
  }
  const Command* command = findCommand(args->command);
  if (!command) {
    std::fprintf(stderr, "zel-cli: unknown command %s\n\n%s", args->command.c_str(), kUsage);
    return kUsageError;
  }
  zel::Session session;
  std::error_code ec;
  session.appDir = args->appdir ? std::filesystem::absolute(*args->appdir, ec).string()
                                : zel::runningProgramDir();
  while (session.appDir.size() > 1 && session.appDir.back() == '/') session.appDir.pop_back();
  applySettings(*args, session);
  zel::chooseWorkFolder(session, zel::xdgRootsFromEnvironment().dataHome);
  ConsoleHost host;
  return command->run(*args, session, host);
}
