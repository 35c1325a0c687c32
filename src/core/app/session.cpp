#include "app/session.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "swatin/dataset.h"

namespace zel {

namespace {

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Files of bin a working folder does not take: what a run writes or the model
// produces there, the model program (started from bin), and the dataset and
// calibration sources (the writers copy them from bin under the fixed names).
// Compared without letter case, as the model finds its files.
bool leftInBin(const std::string& name) {
  static const std::vector<std::string> kRunFiles = {
      "basins.cod",    "pcp.pcp",       "tmp.tmp",       "basins.bsn",
      "000010001.sol", "000010001.hru", "000010001.chm", "000010001.mgt",
      "basins.sbs",    "output.std",    "output.txt",    "swat2000.exe"};
  const std::string n = lower(name);
  if (std::find(kRunFiles.begin(), kRunFiles.end(), n) != kRunFiles.end()) return true;
  for (const std::string& source : datasetSources())
    if (lower(source) == n) return true;
  return false;
}

}  // namespace

bool prepareWorkFolder(const Session& session, const std::string& folder, std::string* error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder, ec)) {
    if (error) *error = folder + " cannot be created";
    return false;
  }
  if (fs::equivalent(folder, session.bin(), ec)) return true;
  fs::directory_iterator it(session.bin(), ec);
  if (ec) {
    if (error) *error = session.bin() + " cannot be read";
    return false;
  }
  for (const fs::directory_entry& entry : it) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file(ec) || leftInBin(name)) continue;
    const fs::path target = fs::path(folder) / name;
    // A copy as new as the installed file, of its size, is that file: a
    // folder reused run after run copies only once.
    const auto st = fs::symlink_status(target, ec);
    if (!ec && fs::is_regular_file(st) && fs::file_size(target, ec) == entry.file_size() && !ec &&
        fs::last_write_time(target, ec) >= entry.last_write_time() && !ec)
      continue;
    // Removed first so that a link in the folder is replaced, never followed.
    fs::remove(target, ec);
    fs::copy_file(entry.path(), target, ec);
    if (ec) {
      if (error) *error = target.string() + " cannot be written: " + ec.message();
      return false;
    }
  }
  return true;
}

std::string runningProgramDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path(ec).string();
  return exe.parent_path().string();
}

}  // namespace zel
