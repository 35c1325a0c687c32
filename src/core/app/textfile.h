#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

// Texts live in the program as UTF-8; the files the program defines are
// Windows-1252 with CR LF, so they move between installs unchanged.
std::string toCp1252(std::string_view utf8);  // unmappable characters become "?"
std::string fromCp1252(std::string_view bytes);

// Writes the lines, each followed by CR LF (the last one too unless
// lastLineEnd is false). Returns false and fills *error when it fails.
bool writeTextFile(const std::string& path, const std::vector<std::string>& lines,
                   std::string* error = nullptr, bool lastLineEnd = true);

// The same, but the file at path is replaced only once the new one is whole:
// a failure leaves any earlier file untouched. durable: on disk before it
// replaces the old one (a planner's file); files a run rewrites anyway skip that.
bool writeTextFileAtomic(const std::string& path, const std::vector<std::string>& lines,
                         std::string* error = nullptr, bool lastLineEnd = true,
                         bool durable = true);

// The lines of a text file (CR LF or LF; a last line without a line end
// counts), converted to UTF-8. Nothing when the file cannot be read.
std::optional<std::vector<std::string>> readTextLines(const std::string& path);

// A whole file as bytes. Nothing when it cannot be read.
std::optional<std::string> readFileBytes(const std::string& path);

}  // namespace zel
