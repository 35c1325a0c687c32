#pragma once

#include <cstddef>
#include <cstdint>

namespace zel {

// The CRC-32 of IEEE 802.3, the one zlib and ZIP compute: reflected
// polynomial 0xEDB88320, register started at all ones, result inverted.
class clsCrc {
 public:
  clsCrc();

  // Folds bytes[0..lastIndex] into the running checksum lcrc (0 starts a new
  // one): the last index, not a length, so lastIndex -1 processes no byte. The
  // result is the unsigned CRC's bit pattern handed out as a signed value, so
  // it can be passed back as lcrc.
  int32_t CRC32(const unsigned char* bytes, long lastIndex, int32_t lcrc) const;

  // Entry i (0-255) of the byte table.
  uint32_t tableEntry(int i) const { return table_[0][i & 0xFF]; }

 private:
  void BuildTable();
  // Feeds n bytes to the (inverted) register by table.
  uint32_t update(uint32_t crc, const unsigned char* p, std::size_t n) const;

  bool fold_;  // the processor can fold with carry-less multiplication

  // table_[0] is the byte table; table_[k][i] is table_[0][i] carried on
  // through k further zero bytes, so that 16 bytes fold in one step.
  uint32_t table_[16][256];
};

// The one instance the whole program shares, made on first use.
const clsCrc& sharedCrc();

}  // namespace zel
