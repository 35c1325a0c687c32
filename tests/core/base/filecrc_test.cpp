#include "core/base/filecrc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/clscrc.h"
#include "support/refcrc.h"
#include "support/tempdir.h"

namespace zel {
namespace {

// Four bytes that, appended to prefix, give the CRC target: the table's top
// bytes are all different, so the entries can be found backwards.
std::string forgeCrc(const std::string& prefix, uint32_t target) {
  const clsCrc& crc = sharedCrc();
  uint8_t index[4];
  uint32_t c = ~target;
  for (int i = 3; i >= 0; --i) {
    for (int k = 0; k < 256; ++k)
      if ((crc.tableEntry(k) >> 24) == (c >> 24)) index[i] = static_cast<uint8_t>(k);
    c = (c ^ crc.tableEntry(index[i])) << 8;
  }
  uint32_t reg = ~test::refCrc(prefix);
  std::string out = prefix;
  for (int i = 0; i < 4; ++i) {
    out += static_cast<char>((reg & 0xFFU) ^ index[i]);
    reg = (reg >> 8) ^ crc.tableEntry(index[i]);
  }
  return out;
}

TEST(CrcText, UppercaseHexWithoutLeadingZeros) {
  const std::vector<std::pair<uint32_t, std::string>> cases = {
      {0x0012ABCDU, "12ABCD"},
      {0U, "0"},
      {0xAU, "A"},
      {0x80000000U, "80000000"},
      {0xFFFFFFFFU, "FFFFFFFF"},
      {0x0000F00DU, "F00D"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(crctext(value), text);
}

TEST(FileCrc, TextsOfFiles) {
  test::TempDir dir;
  const std::string forged = forgeCrc("soil profile\r\n", 0x0012ABCDU);
  ASSERT_EQ(test::refCrc(forged), 0x0012ABCDU);
  dir.write("forged.dat", forged);
  dir.write("digits.txt", "123456789");
  dir.write("empty.txt", "");
  dir.write("zero.bin", std::string(1, '\0'));
  EXPECT_EQ(filecrc(dir.file("forged.dat")), "12ABCD");
  EXPECT_EQ(filecrc(dir.file("digits.txt")), "CBF43926");
  EXPECT_EQ(filecrc(dir.file("empty.txt")), "0");
  EXPECT_EQ(filecrc(dir.file("zero.bin")), "D202EF8D");
}

TEST(FileCrc, NothingToReadGivesNoText) {
  test::TempDir dir;
  EXPECT_EQ(filecrc(""), "");
  EXPECT_EQ(filecrc(dir.file("missing")), "");
  EXPECT_EQ(filecrc(dir.path()), "");
  EXPECT_FALSE(fileCrcText(dir.file("missing")));
  EXPECT_FALSE(fileCrcText(dir.path()));
  EXPECT_FALSE(fileCrcText("/dev/zero"));  // never read a device whole
  dir.write("empty.txt", "");
  EXPECT_EQ(fileCrcText(dir.file("empty.txt")), "0");
}

TEST(FileCrc, AgreesWithBitwiseReferenceOnFiles) {
  test::TempDir dir;
  std::string bytes;
  for (int size : {1, 15, 63, 64, 65, 1000, 70000, 200001}) {
    bytes.clear();
    for (int i = 0; i < size; ++i) bytes += static_cast<char>((i * 131 + size) & 0xFF);
    dir.write("f.bin", bytes);
    EXPECT_EQ(filecrc(dir.file("f.bin")), crctext(test::refCrc(bytes))) << "size " << size;
  }
}

}  // namespace
}  // namespace zel
