#pragma once

#include <optional>
#include <string>

namespace zel {

// The file CHK in the application folder and its lines: relative path, ",",
// checksum text; "\" between folder and name.
inline constexpr const char* kChkName = "CHK";

// A CHK line cut at its first two commas (text after a second comma is not used).
struct ChkFields {
  std::string path;  // first field, as written
  std::string crc;   // second field
  bool hasComma = false;
};
ChkFields splitChkLine(const std::string& line);

// The first field as a path beneath the application folder with "/" between
// its parts ("\" and "/" read alike). Nothing when it would lead out of the
// folder (a ".." part), since CHK only ever names files beside the program.
std::optional<std::string> chkPathBeneath(const std::string& field);

// The CHK line of a file: relPath may use "/" or "\"; it is written with "\".
std::string chkLine(const std::string& relPath, const std::string& crc);

}  // namespace zel
