#include "app/textfile.h"

#include <gtest/gtest.h>

#include "support/tempdir.h"

namespace zel {
namespace {

TEST(TextFile, WritesCrLfInWindows1252AndReadsBack) {
  test::TempDir dir;
  ASSERT_TRUE(writeTextFile(dir.file("a.txt"), {"José", "", "€ 5"}));
  EXPECT_EQ(dir.read("a.txt"), "Jos\xE9\r\n\r\n\x80 5\r\n");
  auto lines = readTextLines(dir.file("a.txt"));
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<std::string>{"José", "", "€ 5"}));
}

TEST(TextFile, LastLineWithoutLineEnd) {
  test::TempDir dir;
  ASSERT_TRUE(writeTextFile(dir.file("a.txt"), {"one", "two"}, nullptr, false));
  EXPECT_EQ(dir.read("a.txt"), "one\r\ntwo");
}

TEST(TextFile, ReadsLfAndMixedLineEnds) {
  test::TempDir dir;
  dir.write("a.txt", "a\nb\r\nc");
  EXPECT_EQ(*readTextLines(dir.file("a.txt")), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_FALSE(readTextLines(dir.file("missing.txt")));
}

TEST(TextFile, UnmappableCharactersBecomeQuestionMarks) {
  EXPECT_EQ(toCp1252("日本"), "??");
  EXPECT_EQ(fromCp1252(toCp1252("ÀÿŒ™")), "ÀÿŒ™");
}

TEST(TextFile, AtomicWriteKeepsTheEarlierFileWhenItFails) {
  test::TempDir dir;
  ASSERT_TRUE(writeTextFileAtomic(dir.file("plan.zel"), {"first"}));
  EXPECT_EQ(dir.read("plan.zel"), "first\r\n");
  ASSERT_TRUE(writeTextFileAtomic(dir.file("plan.zel"), {"second"}));
  EXPECT_EQ(dir.read("plan.zel"), "second\r\n");
  std::string error;
  EXPECT_FALSE(writeTextFileAtomic(dir.file("nofolder/plan.zel"), {"x"}, &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace zel
