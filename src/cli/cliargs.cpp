#include "cli/cliargs.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

#include "core/base/numeric.h"
#include "core/base/plan.h"
#include "core/base/trim.h"
#include "core/checks/rangerules.h"

namespace zel::cli {

const char* const kUsage =
    "usage: zel-cli COMMAND [OPTIONS] [ARGS]\n"
    "\n"
    "commands:\n"
    "  check PLAN               load PLAN and run the interactive checks\n"
    "  check --batch PLAN       load PLAN with the batch loader and run the batch checks\n"
    "  write PLAN               write the model's input files for PLAN into AppDir/bin\n"
    "  run PLAN [--report PATH] the whole run of the RUN button\n"
    "  batch FOLDER [--jobs N] [--resume] [--shard K/N] [--limit N]\n"
    "                           run every plan file of FOLDER, N at a time (default: the\n"
    "                           number of processors); --resume skips plans whose output\n"
    "                           is newer; --shard runs the K-th of N parts of the sorted\n"
    "                           plan files; --limit lists at most N files (default 5000,\n"
    "                           0: all)\n"
    "  sweep PLAN --vary NAME=V1,V2... [--vary ...] [--csv]\n"
    "                           run every combination of the values (NAME: STP, MINF,\n"
    "                           slope, SL, YG, or a month entry GR, LN, LP, CN, CP as\n"
    "                           LP[4] for April or LP for every month with litter)\n"
    "  max-litter PLAN --allocation X [--month M]\n"
    "                           the largest litter rate (lb/acre P2O5, N in the plan's\n"
    "                           ratio) whose Total P stays within X\n"
    "  compare PLAN PLAN... [--json]\n"
    "                           run two to four plans with the same options, each in a\n"
    "                           working folder of its own, and print their annual\n"
    "                           figures side by side and the inputs that differ\n"
    "  farm --litter TONS [--per-ton N,P2O5] [--month M] PLAN=ALLOCATION... [--json]\n"
    "  farm FILE [--json]       place a farm's litter (tons a year; lb N and P2O5 a\n"
    "                           ton, default 58,61) on its fields so that the farm's\n"
    "                           Total P is least, each field within its allocation\n"
    "                           and N limit; FILE: a farm file\n"
    "  crc FILE...              the checksum text of each file\n"
    "  verify                   the integrity check of the application folder\n"
    "  checklist [--out PATH]   generate the checksum list of AppDir/soils and AppDir/bin\n"
    "  associate                open .zel files with ZEL Calculator (for this user)\n"
    "\n"
    "options:\n"
    "  --dataset TEXT       weather and simulation period (default \"Radidavo 75-90\")\n"
    "  --calibration TEXT   phosphorus calibration (default \"ZEL Default\")\n"
    "  --cn-override TEXT   curve number override\n"
    "  --no-cn-smooth       do not smooth CN2 transitions\n"
    "  --detailed           high detail output\n"
    "  --no-integrity       skip the integrity check\n"
    "  --no-checks          skip the input checks\n"
    "  --allocation TEXT    the plan's P allocation, lb/acre/year, 0 to 1000 (default:\n"
    "                       line 14 of the plan file when it is above 0, else \"0\")\n"
    "  --model PATH         the model program to start in AppDir/bin\n"
    "  --appdir DIR         the application folder (default: the program's folder)\n"
    "  --timeout SECONDS    end the model (or the wait for another run) after SECONDS;\n"
    "                       the run is then incomplete (default: no limit)\n"
    "  --workdir DIR        write the model's inputs, run it and read its output in DIR\n"
    "                       (created when missing) instead of AppDir/bin\n"
    "  --help               this text\n"
    "  --version            the program's version\n"
    "\n"
    "exit status: 0 done, 1 a file cannot be read or written,\n"
    "             2 plan failed or unreadable, 3 integrity failures,\n"
    "             4 model run incomplete, 64 wrong usage, 130 batch stopped\n";

std::optional<int> wholeNumberOption(const std::string& text, std::size_t maxDigits) {
  if (text.empty() || text.size() > maxDigits ||
      text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  return std::stoi(text);
}

namespace {

// An allocation no check should ever see: a number above the limit, or one
// beyond what a number holds ("1e400", "inf"). Other texts go to the checks,
// which name what is wrong with them.
bool allocationBeyondLimit(const std::string& text) {
  if (isNumeric(text)) return toNumber(text) > kMaxAllocation;
  const std::string t(trimmed(text));
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  return !t.empty() && end == t.c_str() + t.size() && (!std::isfinite(v) || v > kMaxAllocation);
}

}  // namespace

std::optional<CliArgs> parseArgs(const std::vector<std::string>& argv, std::string* error) {
  CliArgs a;
  bool badTimeout = false;
  using Setter = std::function<void(CliArgs&, const std::string&)>;
  const std::map<std::string, Setter> withValue = {
      {"--dataset", [](CliArgs& c, const std::string& v) { c.dataset = v; }},
      {"--calibration", [](CliArgs& c, const std::string& v) { c.calibration = v; }},
      {"--cn-override", [](CliArgs& c, const std::string& v) { c.cnOverride = v; }},
      {"--allocation", [](CliArgs& c, const std::string& v) { c.allocation = v; }},
      {"--model", [](CliArgs& c, const std::string& v) { c.model = v; }},
      {"--appdir", [](CliArgs& c, const std::string& v) { c.appdir = v; }},
      {"--workdir", [](CliArgs& c, const std::string& v) { c.workdir = v; }},
      {"--report", [](CliArgs& c, const std::string& v) { c.report = v; }},
      {"--out", [](CliArgs& c, const std::string& v) { c.out = v; }},
      {"--timeout",
       [&badTimeout](CliArgs& c, const std::string& v) {
         // Whole seconds from 1 to a day: anything else is a mistake, not "no limit".
         c.timeout = wholeNumberOption(v, 5);
         badTimeout = !c.timeout || *c.timeout < 1 || *c.timeout > 86400;
       }},
      {"--jobs", [](CliArgs& c, const std::string& v) { c.jobs = v; }},
      {"--shard", [](CliArgs& c, const std::string& v) { c.shard = v; }},
      {"--limit", [](CliArgs& c, const std::string& v) { c.limit = v; }},
      {"--vary", [](CliArgs& c, const std::string& v) { c.vary.push_back(v); }},
      {"--month", [](CliArgs& c, const std::string& v) { c.month = v; }},
      {"--litter", [](CliArgs& c, const std::string& v) { c.litter = v; }},
      {"--per-ton", [](CliArgs& c, const std::string& v) { c.perTon = v; }},
  };
  const std::map<std::string, bool CliArgs::*> flags = {
      {"--no-cn-smooth", &CliArgs::noCnSmooth},
      {"--detailed", &CliArgs::detailed},
      {"--no-integrity", &CliArgs::noIntegrity},
      {"--no-checks", &CliArgs::noChecks},
      {"--batch", &CliArgs::batch},
      {"--json", &CliArgs::json},
      {"--resume", &CliArgs::resume},
      {"--csv", &CliArgs::csv},
      {"--help", &CliArgs::help},
      {"--version", &CliArgs::version},
  };
  bool onlyPositional = false;
  for (std::size_t i = 0; i < argv.size(); ++i) {
    const std::string& arg = argv[i];
    if (!onlyPositional && arg == "--") {
      onlyPositional = true;
    } else if (!onlyPositional && arg.size() > 1 && arg[0] == '-') {
      std::string name = arg;
      std::optional<std::string> inlineValue;
      if (auto eq = arg.find('='); eq != std::string::npos && arg.rfind("--", 0) == 0) {
        name = arg.substr(0, eq);
        inlineValue = arg.substr(eq + 1);
      }
      if (auto f = flags.find(name); f != flags.end() && !inlineValue) {
        a.*(f->second) = true;
      } else if (auto v = withValue.find(name); v != withValue.end()) {
        if (!inlineValue) {
          if (i + 1 >= argv.size()) {
            if (error) *error = "option " + name + " needs a value";
            return std::nullopt;
          }
          inlineValue = argv[++i];
        }
        v->second(a, *inlineValue);
        if (badTimeout) {
          if (error) *error = "option --timeout needs a whole number of seconds from 1 to 86400";
          return std::nullopt;
        }
      } else {
        if (error) *error = "unknown option " + arg;
        return std::nullopt;
      }
    } else if (a.command.empty()) {
      a.command = arg;
    } else {
      a.args.push_back(arg);
    }
  }
  if (a.allocation && allocationBeyondLimit(*a.allocation)) {
    if (error)
      *error = "option --allocation takes an allocation from 0 to " + plainNumber(kMaxAllocation) +
               " lb/acre/year, not \"" + *a.allocation + "\"";
    return std::nullopt;
  }
  if (a.command.empty() && !a.help && !a.version) {
    if (error) *error = "no command given";
    return std::nullopt;
  }
  return a;
}

std::vector<std::string> resultChangingOptions(const CliArgs& a) {
  // Settings equal to the window's defaults change nothing.
  const ToolOptions defaults;
  std::vector<std::string> in;
  if (a.dataset && *a.dataset != defaults.SIMTYPE) in.push_back("--dataset " + *a.dataset);
  if (a.calibration && *a.calibration != defaults.CalType)
    in.push_back("--calibration " + *a.calibration);
  if (a.cnOverride && !a.cnOverride->empty()) in.push_back("--cn-override " + *a.cnOverride);
  if (a.noCnSmooth) in.push_back("--no-cn-smooth");
  if (a.noIntegrity) in.push_back("--no-integrity");
  if (a.noChecks) in.push_back("--no-checks");
  if (a.model) in.push_back("--model " + *a.model);
  return in;
}

}  // namespace zel::cli
