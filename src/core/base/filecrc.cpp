#include "core/base/filecrc.h"

#include <filesystem>
#include <system_error>

#include "core/base/clscrc.h"
#include "core/base/textfile.h"

namespace zel {

std::string crctext(uint32_t crc) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  do {
    text.insert(text.begin(), kDigits[crc & 0xFU]);
    crc >>= 4;
  } while (crc != 0);
  return text;
}

std::optional<std::string> fileCrcText(const std::string& path) {
  if (path.empty()) return std::nullopt;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  auto bytes = readFileBytes(path);
  if (!bytes) return std::nullopt;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes->data());
  int32_t crc = sharedCrc().CRC32(data, static_cast<long>(bytes->size()) - 1, 0);
  return crctext(static_cast<uint32_t>(crc));
}

std::string filecrc(const std::string& path) {
  return fileCrcText(path).value_or(std::string());
}

}  // namespace zel
