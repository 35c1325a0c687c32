#include "run.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "hruoutput.h"
#include "inputerror.h"
#include "inputs.h"
#include "runsummary.h"
#include "simulation.h"

namespace swat {

namespace fs = std::filesystem;

namespace {

const char* const kHruOutput = "basins.sbs";
const char* const kSummary = "output.std";

// Writes the lines with CR LF, first to a temporary name, so that a reader
// never finds a half-written file under the real one.
void writeLines(const std::string& folder, const std::string& name,
                const std::vector<std::string>& lines) {
  fs::path target = fs::path(folder) / name;
  fs::path temp = fs::path(folder) / (name + ".part");
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) throw InputError(name, 0, "cannot be written");
    for (const std::string& l : lines) {
      out.write(l.data(), static_cast<std::streamsize>(l.size()));
      out.write("\r\n", 2);
    }
    out.flush();
    if (!out) throw InputError(name, 0, "cannot be written");
  }
  std::error_code ec;
  fs::rename(temp, target, ec);
  if (ec) {
    fs::remove(temp, ec);
    throw InputError(name, 0, "cannot be written");
  }
}

}  // namespace

int runModel(const std::string& folder, std::ostream& err) {
  // Results of an earlier run must not pass for this one's.
  std::error_code ec;
  fs::remove(fs::path(folder) / kHruOutput, ec);
  fs::remove(fs::path(folder) / kSummary, ec);
  try {
    Inputs in = readInputs(folder);
    Simulation sim = simulate(in);
    writeLines(folder, kSummary, runSummaryLines(in, sim));
    writeLines(folder, kHruOutput, hruOutputLines(in, sim));
    return 0;
  } catch (const InputError& e) {
    err << "swat2000: " << e.what() << "\n";
  } catch (const std::exception& e) {
    err << "swat2000: run stopped: " << e.what() << "\n";
  }
  fs::remove(fs::path(folder) / kHruOutput, ec);
  fs::remove(fs::path(folder) / kSummary, ec);
  return 1;
}

}  // namespace swat
