#include "datafiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/base/choices.h"

namespace zel::test {

std::string installDir() {
  return ZEL_INSTALL_DIR;
}
std::string installed(const std::string& relative) {
  return installDir() + "/" + relative;
}

std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<std::string> crlfLines(const std::string& path) {
  const std::string bytes = fileBytes(path);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t lf = bytes.find('\n', start);
    if (lf == std::string::npos) {
      ADD_FAILURE() << path << ": last line without a line end";
      lines.push_back(bytes.substr(start));
      break;
    }
    if (lf == start || bytes[lf - 1] != '\r')
      ADD_FAILURE() << path << ": line " << lines.size() + 1 << " ends in LF without CR";
    const std::size_t end = lf > start && bytes[lf - 1] == '\r' ? lf - 1 : lf;
    const std::string line = bytes.substr(start, end - start);
    if (line.find('\r') != std::string::npos)
      ADD_FAILURE() << path << ": a CR inside line " << lines.size() + 1;
    lines.push_back(line);
    start = lf + 1;
  }
  return lines;
}

std::vector<std::string> soilSeriesNames() {
  std::vector<std::string> names;
  for (auto item : kSoilItems) {
    std::string name(soilSeriesName(item));
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return names;
}

}  // namespace zel::test
