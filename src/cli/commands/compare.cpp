#include "commands/compare.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "results/comparison.h"
#include "results/reportparts.h"

namespace zel::cli {
namespace {

// The working folders of a comparison that names none: a fresh folder under
// the temporary folder, removed with everything in it at the end.
class TempRoot {
 public:
  TempRoot() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zel-compare-XXXXXX";
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempRoot() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempRoot(const TempRoot&) = delete;
  TempRoot& operator=(const TempRoot&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

int exitStatus(const std::vector<ComparedPlan>& plans) {
  int status = kDone;
  for (const auto& p : plans) {
    if (p.ok()) continue;
    switch (p.stop) {
      case ComparedPlan::Stop::Integrity:
        return kIntegrityFailed;
      case ComparedPlan::Stop::Model:
        status = kIncompleteRun;
        break;
      default:
        if (status == kDone) status = kPlanFailed;
    }
  }
  return status;
}

}  // namespace

int compareCommand(const CliArgs& args, Session& session, ConsoleHost& host) {
  if (args.args.size() < 2 || args.args.size() > kMaxComparedPlans) {
    std::fprintf(stderr, "zel-cli: compare takes two to four plan files\n\n%s", kUsage);
    return kUsageError;
  }
  std::vector<ComparedPlan> plans;
  for (const auto& path : args.args) plans.push_back(comparedPlanFromFile(path, session.plan.ALLP));

  // --workdir names the folder the plans' working folders go in.
  TempRoot temp;
  std::string root = session.workDir;
  session.workDir.clear();
  if (root.empty()) {
    if (temp.path().empty()) {
      std::fprintf(stderr, "zel-cli: no working folder can be made for the comparison\n");
      return kFileError;
    }
    root = temp.path();
  }
  runComparison(session, host, plans, root);

  const std::string out = args.json ? comparisonJson(plans) : comparisonTable(plans);
  std::fputs(out.c_str(), stdout);
  std::fflush(stdout);
  if (reportAllocation(session.plan) < 0.001F)
    std::fprintf(stderr,
                 "zel-cli: note: the P allocation is 0 (plan files do not carry it), so the "
                 "verdicts compare Total P with 0.0001; give the field's allocation with "
                 "--allocation\n");
  return exitStatus(plans);
}

}  // namespace zel::cli
