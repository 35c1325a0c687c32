#pragma once

#include <cstddef>
#include <cstdint>

namespace zel {

// Carry-less multiplication folding of CRC-32 (IEEE, reflected), used by
// clsCrc for long buffers where the processor has the instruction.

// True when this processor can run crcFold.
bool crcFoldAvailable();

// Folds the n bytes at p (n a multiple of 16, at least 64) with the running
// register reg (already inverted) into 16 bytes out, such that the register
// after feeding out to the byte table from 0 equals the register after
// feeding p from reg.
void crcFold(const unsigned char* p, std::size_t n, uint32_t reg, unsigned char out[16]);

}  // namespace zel
