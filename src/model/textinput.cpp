#include "model/textinput.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/inputerror.h"

namespace swat {

namespace fs = std::filesystem;

const std::string& InputFile::line(int n) const {
  static const std::string empty;
  if (n < 1 || n > count()) return empty;
  return lines[static_cast<std::size_t>(n - 1)];
}

namespace {

bool sameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) {
      return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::optional<fs::path> locate(const std::string& folder, const std::string& name) {
  fs::path exact = fs::path(folder) / name;
  std::error_code ec;
  if (fs::is_regular_file(exact, ec)) return exact;
  // Sorted so that two candidates differing only in case are chosen the same way every run.
  std::vector<fs::path> candidates;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.is_regular_file(ec) && sameIgnoringCase(entry.path().filename().string(), name))
      candidates.push_back(entry.path());
  }
  if (candidates.empty()) return std::nullopt;
  std::sort(candidates.begin(), candidates.end());
  return candidates.front();
}

}  // namespace

InputFile readInputFile(const std::string& folder, const std::string& name) {
  auto path = locate(folder, name);
  if (!path) throw InputError(name, 0, "file not found");
  std::ifstream in(*path, std::ios::binary);
  if (!in) throw InputError(name, 0, "cannot be read");
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw InputError(name, 0, "cannot be read");

  InputFile file{name, {}};
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::size_t stop = end;
    if (stop > start && bytes[stop - 1] == '\r') --stop;
    file.lines.emplace_back(bytes, start, stop - start);
    start = end + 1;
  }
  return file;
}

std::string_view trimmed(std::string_view text) {
  const char* blanks = " \t\r\n";
  std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

std::string_view columns(std::string_view line, std::size_t first, std::size_t last) {
  if (first < 1 || first > line.size() || last < first) return {};
  std::size_t width = std::min(last, line.size()) - first + 1;
  return line.substr(first - 1, width);
}

std::optional<double> parseNumber(std::string_view text) {
  std::string_view t = trimmed(text);
  if (t.empty()) return std::nullopt;
  // Decimal and exponent spellings only: no hexadecimal, "inf" or "nan".
  for (char c : t) {
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
      return std::nullopt;
  }
  // from_chars rounds correctly, as strtod does, but takes no leading "+".
  if (t.front() == '+') {
    t.remove_prefix(1);
    if (t.empty() || t.front() == '-' || t.front() == '+') return std::nullopt;
  }
  double value = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

double numberAt(const InputFile& file, int n, std::size_t first, std::size_t last,
                const std::string& what) {
  if (n > file.count()) throw InputError(file.name, n, "missing line (" + what + ")");
  auto value = parseNumber(columns(file.line(n), first, last));
  if (!value) {
    throw InputError(
        file.name, n,
        what + " expected in columns " + std::to_string(first) + "-" + std::to_string(last));
  }
  return *value;
}

std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

}  // namespace swat
