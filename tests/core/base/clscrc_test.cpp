#include "core/base/clscrc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/base/crcfold.h"
#include "support/refcrc.h"

namespace zel {
namespace {

uint32_t crcOf(const std::string& s, int32_t start = 0) {
  return static_cast<uint32_t>(sharedCrc().CRC32(reinterpret_cast<const unsigned char*>(s.data()),
                                                 static_cast<long>(s.size()) - 1, start));
}

std::vector<unsigned char> randomBytes(std::size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<unsigned char> v(n);
  for (auto& b : v) b = static_cast<unsigned char>(rng());
  return v;
}

TEST(ClsCrc, TableIsTheStandardOne) {
  const clsCrc& crc = sharedCrc();
  EXPECT_EQ(crc.tableEntry(0), 0U);
  EXPECT_EQ(crc.tableEntry(1), 0x77073096U);
  EXPECT_EQ(crc.tableEntry(128), 0xEDB88320U);
  EXPECT_EQ(crc.tableEntry(255), 0x2D02EF8DU);
  EXPECT_EQ(&sharedCrc(), &crc);
}

TEST(ClsCrc, KnownValues) {
  struct Case {
    std::string bytes;
    uint32_t crc;
  };
  const std::vector<Case> cases = {
      {"123456789", 0xCBF43926U},
      {"", 0U},
      {std::string(1, '\0'), 0xD202EF8DU},
      {"a", 0xE8B7BE43U},
      {"The quick brown fox jumps over the lazy dog", 0x414FA339U},
      {std::string(32, '\0'), 0x190A55ADU},
  };
  for (const auto& c : cases) EXPECT_EQ(crcOf(c.bytes), c.crc) << "bytes: " << c.bytes;
}

TEST(ClsCrc, NoBytesLeaveTheRunningChecksum) {
  const unsigned char none[1] = {0};
  EXPECT_EQ(sharedCrc().CRC32(none, -1, 0), 0);
  EXPECT_EQ(sharedCrc().CRC32(none, -1, 0x12345678), 0x12345678);
  EXPECT_EQ(sharedCrc().CRC32(nullptr, -1, 0), 0);
}

TEST(ClsCrc, ResultIsTheSignedBitPattern) {
  EXPECT_EQ(sharedCrc().CRC32(reinterpret_cast<const unsigned char*>("123456789"), 8, 0),
            static_cast<int32_t>(0xCBF43926U));
}

TEST(ClsCrc, ContinuingEqualsOneCall) {
  const std::string digits = "123456789";
  int32_t first = static_cast<int32_t>(crcOf(digits.substr(0, 4)));
  EXPECT_EQ(crcOf(digits.substr(4), first), 0xCBF43926U);
}

// Lengths around every block size the engine uses (1, 16, 64 bytes) and
// start offsets that break alignment, against the bitwise reference.
TEST(ClsCrc, AgreesWithBitwiseReferenceOnEveryLengthAndSplit) {
  auto data = randomBytes(4096 + 64, 7);
  for (std::size_t offset : {0UL, 1UL, 3UL, 7UL}) {
    for (std::size_t n = 0; n <= 300; ++n) {
      const unsigned char* p = data.data() + offset;
      uint32_t want = ~test::refCrcRegister(0xFFFFFFFFU, p, n);
      ASSERT_EQ(static_cast<uint32_t>(sharedCrc().CRC32(p, static_cast<long>(n) - 1, 0)), want)
          << "offset " << offset << " length " << n;
      std::size_t cut = n / 3;
      int32_t head = sharedCrc().CRC32(p, static_cast<long>(cut) - 1, 0);
      ASSERT_EQ(
          static_cast<uint32_t>(sharedCrc().CRC32(p + cut, static_cast<long>(n - cut) - 1, head)),
          want)
          << "split at " << cut << " of " << n;
    }
  }
  for (std::size_t n : {1000UL, 4095UL, 4096UL}) {
    uint32_t want = ~test::refCrcRegister(0xFFFFFFFFU, data.data(), n);
    EXPECT_EQ(static_cast<uint32_t>(sharedCrc().CRC32(data.data(), static_cast<long>(n) - 1, 0)),
              want);
  }
}

TEST(CrcFold, LeavesARemainderWithTheSameRegister) {
  if (!crcFoldAvailable()) GTEST_SKIP() << "this processor has no carry-less multiplication";
  auto data = randomBytes(1024, 11);
  for (std::size_t n : {64UL, 80UL, 128UL, 144UL, 1024UL}) {
    for (uint32_t reg : {0xFFFFFFFFU, 0U, 0x89ABCDEFU}) {
      unsigned char rest[16];
      crcFold(data.data(), n, reg, rest);
      EXPECT_EQ(test::refCrcRegister(0, rest, 16), test::refCrcRegister(reg, data.data(), n))
          << "length " << n << " register " << reg;
    }
  }
}

}  // namespace
}  // namespace zel
