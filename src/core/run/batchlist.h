#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zel {

// A batch lists at most this many names of its folder.
inline constexpr std::size_t kBatchListLimit = 5000;

struct FolderListing {
  std::vector<std::string> names;  // full paths, sorted by name, at most the limit
  std::size_t found = 0;           // files in the folder, listed or not
  bool readable = true;            // false when the folder could not be read
};

// The files of folder (every plain file, hidden ones too; no sub-folders),
// as full paths sorted by name so that a batch runs in a reproducible order.
// Beyond limit names the rest are left out and only counted.
FolderListing listBatchFolder(const std::string& folder, std::size_t limit = kBatchListLimit);

// A name is run as a plan when it ends in exactly ".zel" (lower case), so
// that no two plans of a folder write one report.
bool isBatchPlanName(const std::string& name);

// The plan's report path: the name without its last four characters (its
// ".zel"), then ".out". Only the file's name is cut.
std::string batchOutputPath(const std::string& planPath);

}  // namespace zel
