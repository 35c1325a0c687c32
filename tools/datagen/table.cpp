#include "table.h"

#include <charconv>
#include <fstream>
#include <stdexcept>

namespace zel::datagen {

std::optional<std::vector<std::vector<std::string>>> readTable(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::vector<std::string>> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
      const std::size_t bar = line.find('|', start);
      cells.push_back(line.substr(start, bar - start));
      if (bar == std::string::npos) break;
      start = bar + 1;
    }
    rows.push_back(std::move(cells));
  }
  return rows;
}

double number(const std::string& text) {
  double v = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc{} || ptr != end || text.empty())
    throw std::runtime_error("not a number: \"" + text + "\"");
  return v;
}

}  // namespace zel::datagen
