#include "core/base/clscrc.h"

#include "core/base/crcfold.h"

namespace zel {
namespace {

// Little-endian load whatever the host's byte order; compilers make it one load.
inline uint32_t load32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace

clsCrc::clsCrc() : fold_(crcFoldAvailable()) {
  BuildTable();
}

void clsCrc::BuildTable() {
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int round = 0; round < 8; ++round) c = (c & 1U) ? (c >> 1) ^ 0xEDB88320U : c >> 1;
    table_[0][i] = c;
  }
  for (int k = 1; k < 16; ++k)
    for (int i = 0; i < 256; ++i) {
      uint32_t prev = table_[k - 1][i];
      table_[k][i] = (prev >> 8) ^ table_[0][prev & 0xFFU];
    }
}

int32_t clsCrc::CRC32(const unsigned char* bytes, long lastIndex, int32_t lcrc) const {
  uint32_t crc = ~static_cast<uint32_t>(lcrc);
  if (lastIndex < 0 || bytes == nullptr) return static_cast<int32_t>(~crc);
  const unsigned char* p = bytes;
  std::size_t n = static_cast<std::size_t>(lastIndex) + 1;
  if (fold_ && n >= 64) {
    // Same result, many times faster: fold whole 16-byte blocks with
    // carry-less multiplication, then finish their remainder by table.
    std::size_t blocks = n & ~static_cast<std::size_t>(15);
    unsigned char rest[16];
    crcFold(p, blocks, crc, rest);
    crc = update(0, rest, sizeof rest);
    p += blocks;
    n -= blocks;
  }
  return static_cast<int32_t>(~update(crc, p, n));
}

uint32_t clsCrc::update(uint32_t crc, const unsigned char* p, std::size_t n) const {
  // Slicing by 16: the byte loop's result with far fewer dependent steps.
  const auto& t = table_;
  while (n >= 16) {
    uint32_t a = load32(p) ^ crc;
    uint32_t b = load32(p + 4);
    uint32_t c = load32(p + 8);
    uint32_t d = load32(p + 12);
    crc = t[15][a & 0xFF] ^ t[14][(a >> 8) & 0xFF] ^ t[13][(a >> 16) & 0xFF] ^ t[12][a >> 24] ^
          t[11][b & 0xFF] ^ t[10][(b >> 8) & 0xFF] ^ t[9][(b >> 16) & 0xFF] ^ t[8][b >> 24] ^
          t[7][c & 0xFF] ^ t[6][(c >> 8) & 0xFF] ^ t[5][(c >> 16) & 0xFF] ^ t[4][c >> 24] ^
          t[3][d & 0xFF] ^ t[2][(d >> 8) & 0xFF] ^ t[1][(d >> 16) & 0xFF] ^ t[0][d >> 24];
    p += 16;
    n -= 16;
  }
  while (n-- > 0) crc = (crc >> 8) ^ t[0][(*p++ ^ crc) & 0xFF];
  return crc;
}

const clsCrc& sharedCrc() {
  static const clsCrc instance;
  return instance;
}

}  // namespace zel
