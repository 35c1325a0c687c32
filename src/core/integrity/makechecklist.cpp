#include "core/integrity/makechecklist.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/app/installation.h"
#include "core/base/filecrc.h"
#include "core/base/textfile.h"

namespace zel {

std::vector<std::string> listedFiles(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    std::error_code typeEc;
    if (name.empty() || name[0] == '.' || !it->is_regular_file(typeEc)) continue;
    names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  for (auto& n : names) n = folder + "/" + n;
  return names;
}

ChecklistResult makechecklist(const Session& session, const std::string& outPath) {
  ChecklistResult result;
  result.path = outPath.empty() ? session.appDir + "/chk.txt" : outPath;
  // An installation is not written: its list goes to the working folder.
  if (outPath.empty() && !session.workDir.empty() && isInstalledAppDir(session.appDir)) {
    std::error_code ec;
    std::filesystem::create_directories(session.workDir, ec);
    result.path = session.inWork("chk.txt");
  }

  std::vector<std::string> lines;
  for (const std::string& folder : {session.soils(), session.bin()})
    for (const std::string& file : listedFiles(folder)) lines.push_back(file + "," + filecrc(file));
  result.files = lines.size();
  while (lines.size() < kChecklistLines) lines.emplace_back(",");

  result.written = writeTextFileAtomic(result.path, lines, &result.error);
  return result;
}

}  // namespace zel
