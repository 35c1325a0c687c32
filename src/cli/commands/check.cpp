#include "cli/commands/check.h"

#include <cstdio>

#include "cli/commands.h"
#include "core/app/planfile.h"
#include "core/checks/checklocation.h"
#include "core/checks/formchecker.h"

namespace zel::cli {
namespace {

// The checks' own boxes are check's output: on stdout, the error box as
// "error:" and the checks' icon-less boxes as the warnings they are.
class CheckOutputHost : public ConsoleHost {
 public:
  CheckOutputHost() : ConsoleHost(stdout) {}

  Reply message(const std::string& text, Icon icon, Buttons buttons, const std::string&) override {
    std::printf("%s: %s\n", icon == Icon::Critical ? "error" : "warning", text.c_str());
    std::fflush(stdout);
    return buttons == Buttons::YesNo ? Reply::No : Reply::Ok;
  }
};

int interactiveCheck(const std::string& path, Session& session, ConsoleHost& host) {
  // Loading speaks through the usual host: its notes and errors go to stderr
  // and are no check messages.
  if (!loadplan(session, host, path)) return kPlanFailed;
  CheckOutputHost checkHost;
  const Plan before = session.plan;
  if (checkentries(session.plan, checkHost) == 0) return kDone;
  // After the checks' own lines: the field or month entry the error is about.
  const CheckLocation where = locateCheckError(before);
  if (!placeName(where).empty())
    std::printf("where: %s [%s]\n", placeName(where).c_str(), where.control.c_str());
  if (!where.detail.empty()) std::printf("where: %s\n", where.detail.c_str());
  return kPlanFailed;
}

int batchCheck(const std::string& path, Session& session, ConsoleHost& host) {
  std::string error;
  if (!loadBatchPlan(session, path, &error)) {
    host.message("The plan file " + path + " cannot be loaded: " + error, Icon::Critical,
                 Buttons::Ok, {});
    return kPlanFailed;
  }
  const std::string problem = checkbatch(session.plan);
  if (problem.empty()) return kDone;
  std::printf("error: %s\n", problem.c_str());
  return kPlanFailed;
}

}  // namespace

int checkCommand(const CliArgs& args, Session& session, ConsoleHost& host) {
  if (args.args.size() != 1) {
    std::fprintf(stderr, "zel-cli: check needs exactly one PLAN\n\n%s", kUsage);
    return kUsageError;
  }
  const std::string& path = args.args.front();
  return args.batch ? batchCheck(path, session, host) : interactiveCheck(path, session, host);
}

}  // namespace zel::cli
