#include "core/run/batchlist.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace zel {

FolderListing listBatchFolder(const std::string& folder, std::size_t limit) {
  namespace fs = std::filesystem;
  FolderListing listing;
  std::vector<std::string> files;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) {
    listing.readable = false;
    return listing;
  }
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    std::error_code kindError;
    // Links to plain files count as the files they lead to.
    if (it->is_regular_file(kindError)) files.push_back(it->path().filename().string());
  }
  if (ec) listing.readable = false;
  std::sort(files.begin(), files.end());
  listing.found = files.size();
  if (files.size() > limit) files.resize(limit);
  const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  // In place: a folder of many plans holds one list of names, not two.
  for (auto& f : files) f.insert(0, prefix);
  listing.names = std::move(files);
  return listing;
}

bool isBatchPlanName(const std::string& name) {
  // ".zel" whole: "hazel" and "h.zel" would both report into h.out.
  constexpr std::string_view kExtension = ".zel";
  return name.size() >= kExtension.size() &&
         name.compare(name.size() - kExtension.size(), kExtension.size(), kExtension) == 0;
}

std::string batchOutputPath(const std::string& planPath) {
  // The last four characters come off the file's name only: a name of four
  // characters or fewer ("zel") must not cut into its folder's name.
  const auto slash = planPath.find_last_of('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t nameLength = planPath.size() - nameStart;
  const std::size_t keep = nameStart + (nameLength > 4 ? nameLength - 4 : 0);
  return planPath.substr(0, keep) + ".out";
}

}  // namespace zel
