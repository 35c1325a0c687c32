#include "core/integrity/chkformat.h"

#include <algorithm>

namespace zel {

ChkFields splitChkLine(const std::string& line) {
  ChkFields f;
  auto first = line.find(',');
  if (first == std::string::npos) {
    f.path = line;
    return f;
  }
  f.hasComma = true;
  f.path = line.substr(0, first);
  auto second = line.find(',', first + 1);
  f.crc =
      line.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  return f;
}

std::optional<std::string> chkPathBeneath(const std::string& field) {
  std::string path = field;
  std::replace(path.begin(), path.end(), '\\', '/');
  std::size_t start = 0;
  while (start <= path.size()) {
    auto end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (path.compare(start, end - start, "..") == 0 && end - start == 2) return std::nullopt;
    start = end + 1;
  }
  return path;
}

std::string chkLine(const std::string& relPath, const std::string& crc) {
  std::string path = relPath;
  std::replace(path.begin(), path.end(), '/', '\\');
  return path + "," + crc;
}

}  // namespace zel
