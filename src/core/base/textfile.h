#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

// Texts live in the program as UTF-8; the files the program defines are
// Windows-1252 with CR LF, so they move between installs unchanged.
// Unmappable characters become "?"; the bytes 0x81, 0x8D, 0x8F, 0x90 and
// 0x9D, undefined there, are read as U+0081 … and written back as they were.
std::string toCp1252(std::string_view utf8);
std::string fromCp1252(std::string_view bytes);

// Every write of the program goes through here: bytes go to a new file of a
// name of our own beside path (created exclusively, never through a link)
// that is then renamed over path. So a link planted at path is replaced and
// never followed, and a failure (a full disk) leaves the earlier file whole.
// The new file keeps the mode of the file it replaces (when new, 0666 less
// the user's umask); a
// read-only file is refused. durable: on disk before it replaces the old one
// (a planner's file); files a run rewrites anyway skip that. Returns false
// and fills *error when it fails.
bool writeFileAtomic(const std::string& path, std::string_view bytes, std::string* error = nullptr,
                     bool durable = false);

// Writes the lines, each followed by CR LF (the last one too unless
// lastLineEnd is false), as writeFileAtomic does.
bool writeTextFile(const std::string& path, const std::vector<std::string>& lines,
                   std::string* error = nullptr, bool lastLineEnd = true);

// The same, on disk before it replaces the earlier file unless durable is false.
bool writeTextFileAtomic(const std::string& path, const std::vector<std::string>& lines,
                         std::string* error = nullptr, bool lastLineEnd = true,
                         bool durable = true);

// The lines of a text file (CR LF or LF; a last line without a line end
// counts), converted to UTF-8. Nothing when the file cannot be read or is no
// regular file. Read as a stream, only up to maxLines lines.
std::optional<std::vector<std::string>> readTextLines(
    const std::string& path, std::size_t maxLines = static_cast<std::size_t>(-1));

// The same lines as the file's bytes, unconverted.
std::optional<std::vector<std::string>> readRawLines(
    const std::string& path, std::size_t maxLines = static_cast<std::size_t>(-1));

// A whole regular file as bytes. Nothing when it cannot be read.
std::optional<std::string> readFileBytes(const std::string& path);

}  // namespace zel
