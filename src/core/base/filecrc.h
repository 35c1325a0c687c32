#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zel {

// The checksum text of a CRC: uppercase hexadecimal of its unsigned bit
// pattern without leading zeros ("0" for 0).
std::string crctext(uint32_t crc);

// The checksum text of a whole file. Nothing when path is not a regular file
// that can be read (a folder, a device or a pipe could hang or mislead).
std::optional<std::string> fileCrcText(const std::string& path);

// The checksum text of a whole file; empty for an empty path (no file is
// touched) and for a file that cannot be read.
std::string filecrc(const std::string& path);

}  // namespace zel
