#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/app/session.h"

namespace zel {

// The generated list has this many lines; more files are all listed.
inline constexpr std::size_t kChecklistLines = 100;

struct ChecklistResult {
  bool written = false;
  std::string path;       // the list written, or meant to be
  std::size_t files = 0;  // files listed
  std::string error;      // why it could not be written
  bool overHundred() const { return files > kChecklistLines; }
};

// The plain, visible files of a folder by full path, sorted by name so that
// a list is reproducible. Nothing for a folder that is missing.
std::vector<std::string> listedFiles(const std::string& folder);

// Writes the checksum list of AppDir/soils then AppDir/bin: full path, ",",
// checksum text per file, padded with "," lines to 100 lines. outPath empty:
// AppDir/chk.txt, or chk.txt in the working folder for an installed AppDir
// (which is not written).
ChecklistResult makechecklist(const Session& session, const std::string& outPath = {});

}  // namespace zel
