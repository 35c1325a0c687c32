#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zel::test {

// CRC-32 (IEEE, reflected) one bit at a time, with no table: a reference
// that shares nothing with clsCrc. reg is the running register (inverted).
inline uint32_t refCrcRegister(uint32_t reg, const unsigned char* p, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    reg ^= p[i];
    for (int bit = 0; bit < 8; ++bit) reg = (reg >> 1) ^ (0xEDB88320U & (0U - (reg & 1U)));
  }
  return reg;
}

inline uint32_t refCrc(std::string_view bytes) {
  return ~refCrcRegister(0xFFFFFFFFU, reinterpret_cast<const unsigned char*>(bytes.data()),
                         bytes.size());
}

}  // namespace zel::test
