#include "support/shippedcopy.h"

#include <filesystem>
#include <stdexcept>

#include "core/base/textfile.h"
#include "core/integrity/chkformat.h"

namespace zel::test {

std::vector<std::string> copyShippedFiles(const std::string& fromAppDir, const TempDir& to) {
  namespace fs = std::filesystem;
  const std::string chk = fromAppDir + "/" + kChkName;
  auto lines = readTextLines(chk);
  if (!lines) throw std::runtime_error("no " + chk);
  fs::copy_file(chk, to.file(kChkName), fs::copy_options::overwrite_existing);
  std::vector<std::string> listed;
  for (const std::string& line : *lines) {
    ChkFields f = splitChkLine(line);
    auto rel = chkPathBeneath(f.path);
    if (f.path.empty() || !rel) continue;
    fs::create_directories(fs::path(to.file(*rel)).parent_path());
    fs::copy_file(fromAppDir + "/" + *rel, to.file(*rel), fs::copy_options::overwrite_existing);
    listed.push_back(*rel);
  }
  return listed;
}

}  // namespace zel::test
