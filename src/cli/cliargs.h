#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zel::cli {

// The command line of zel-cli, parsed but not yet acted on.
struct CliArgs {
  std::string command;
  std::vector<std::string> args;  // positional arguments after the command
  bool help = false;
  bool version = false;

  // Settings of the special tools window (defaults are the window's).
  std::optional<std::string> dataset;
  std::optional<std::string> calibration;
  std::optional<std::string> cnOverride;
  bool noCnSmooth = false;
  bool detailed = false;
  bool noIntegrity = false;
  bool noChecks = false;
  std::optional<std::string> allocation;
  std::optional<std::string> model;
  std::optional<std::string> appdir;
  std::optional<int> timeout;          // seconds the model (and the wait for another run) may take
  std::optional<std::string> workdir;  // the run's working folder instead of AppDir/bin

  // Options of single commands.
  bool batch = false;                 // check --batch
  bool json = false;                  // compare --json
  std::optional<std::string> report;  // run --report PATH
  std::optional<std::string> out;     // checklist --out PATH
  std::optional<std::string> jobs;    // batch --jobs N
  std::optional<std::string> shard;   // batch --shard K/N
  std::optional<std::string> limit;   // batch --limit N
  bool resume = false;                // batch --resume
  std::vector<std::string> vary;      // sweep --vary NAME=V1,V2 (repeated)
  bool csv = false;                   // sweep --csv
  std::optional<std::string> month;   // max-litter --month M, farm --month M
  std::optional<std::string> litter;  // farm --litter TONS
  std::optional<std::string> perTon;  // farm --per-ton N,P2O5
};

// An option's whole number: digits only, at most maxDigits of them; nothing
// otherwise. Ranges are the option's own business.
std::optional<int> wholeNumberOption(const std::string& text, std::size_t maxDigits);

// Parses argv (without the program name). Nothing and *error set on misuse.
std::optional<CliArgs> parseArgs(const std::vector<std::string>& argv, std::string* error);

extern const char* const kUsage;

// The developer options given that change a run's results away from the
// program's own (another dataset, calibration or model, skipped guards,
// changed curve numbers), each as one text, in the order of the usage text;
// empty when none.
std::vector<std::string> resultChangingOptions(const CliArgs& args);

}  // namespace zel::cli
