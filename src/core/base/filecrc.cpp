#include "core/base/filecrc.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/base/clscrc.h"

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
  // Not blocked by a named pipe: only a regular file is read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  // Folded as it is read, through one small buffer: the check runs before
  // every run, and a whole copy of each file (the model program is megabytes)
  // cost more than the checksum.
  unsigned char buffer[65536];
  int32_t crc = 0;
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    crc = sharedCrc().CRC32(buffer, static_cast<long>(n) - 1, crc);
  }
  ::close(fd);
  return crctext(static_cast<uint32_t>(crc));
}

std::string filecrc(const std::string& path) {
  return fileCrcText(path).value_or(std::string());
}

}  // namespace zel
