#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace swat {

// One input file read whole: its name as asked for and its lines without
// line ends (CR LF or LF).
struct InputFile {
  std::string name;
  std::vector<std::string> lines;

  // Line n counted from 1; empty when the file is shorter.
  const std::string& line(int n) const;
  int count() const { return static_cast<int>(lines.size()); }
};

// Reads name from folder. The model's files come from a system that ignores
// letter case, so a file that differs from name only in case is taken too.
// Throws InputError when there is no such file or it cannot be read.
InputFile readInputFile(const std::string& folder, const std::string& name);

std::string_view trimmed(std::string_view text);

// Columns first..last of line, counted from 1 and clipped to the line.
std::string_view columns(std::string_view line, std::size_t first, std::size_t last);

// A finite number filling the whole text apart from surrounding blanks.
std::optional<double> parseNumber(std::string_view text);

// The number in columns first..last of line n of file; throws InputError
// naming the file, the line and what was expected when there is none.
double numberAt(const InputFile& file, int n, std::size_t first, std::size_t last,
                const std::string& what);

// Splits a line at runs of blanks.
std::vector<std::string_view> words(std::string_view line);

}  // namespace swat
