#include "core/integrity/checkintegrity.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/base/filecrc.h"
#include "core/base/textfile.h"
#include "core/integrity/chkformat.h"
#include "support/fakehost.h"
#include "support/tempdir.h"

namespace zel {
namespace {

const std::string kMessageFor1 =
    "1 ZEL Calculator files have been tampered with or othewise corrupted. Please reinstall.";

// A small installation: two soil files and one model data file, a CHK that
// lists them, and the checksum that CHK has.
struct Installation {
  test::TempAppDir app;
  Session session;
  std::string expected;

  Installation() {
    session.appDir = app.path();
    app.write("soils/Brandon.sol", "Brandon silt loam\r\n 2 layers\r\n");
    app.write("soils/soilindex.txt", "Brandon,B\r\n");
    app.write("bin/crop.dat", "   38 FESC\r\n");
    writeChk({chkLine("soils/Brandon.sol", crcOf("soils/Brandon.sol")),
              chkLine("soils/soilindex.txt", crcOf("soils/soilindex.txt")),
              chkLine("bin/crop.dat", crcOf("bin/crop.dat"))});
  }
  std::string crcOf(const std::string& rel) const { return filecrc(app.file(rel)); }
  // Writes CHK and takes its checksum as the expected one.
  void writeChk(const std::vector<std::string>& lines, bool lastLineEnd = true) {
    ASSERT_TRUE(writeTextFile(app.file(kChkName), lines, nullptr, lastLineEnd));
    expected = crcOf(kChkName);
  }
  void flipByte(const std::string& rel, std::size_t at = 0) {
    std::string bytes = app.read(rel);
    bytes[at] = static_cast<char>(bytes[at] ^ 0x01);
    app.write(rel, bytes);
  }
  int check(test::FakeHost& host) { return checkintegrity(session, host, expected); }
};

TEST(CheckIntegrity, UnchangedInstallationIsConfirmed) {
  Installation inst;
  test::FakeHost host;
  EXPECT_EQ(inst.check(host), 0);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(host.statuses,
            (std::vector<std::string>{"Checking File Intregrity", "File Integrity Confirmed"}));
}

TEST(CheckIntegrity, OneChangedByteIsOneFailureInOneBox) {
  Installation inst;
  inst.flipByte("soils/Brandon.sol", 5);
  test::FakeHost host;
  EXPECT_EQ(inst.check(host), 1);
  ASSERT_EQ(host.messages.size(), 1U);
  EXPECT_EQ(host.messages[0].text, kMessageFor1);
  EXPECT_EQ(host.messages[0].icon, Icon::None);
  EXPECT_EQ(host.messages[0].buttons, Buttons::Ok);
  EXPECT_EQ(host.messages[0].title, "");
  EXPECT_EQ(host.status(), "Checking File Intregrity");
}

// Each case changes the installation after its CHK was written; "resign"
// cases write a new CHK and take its checksum, so only their lines count.
TEST(CheckIntegrity, FailuresCounted) {
  struct Case {
    std::string name;
    std::function<void(Installation&)> change;
    int failures;
  };
  const std::vector<Case> cases = {
      {"line appended to CHK naming a good file",
       [](Installation& i) {
         std::string chk = i.app.read(kChkName);
         i.app.write(kChkName, chk + chkLine("bin/crop.dat", i.crcOf("bin/crop.dat")) + "\r\n");
       },
       1},
      {"wrong CHK and a changed file",
       [](Installation& i) {
         i.expected = "DEADBEEF";
         i.flipByte("bin/crop.dat");
       },
       2},
      {"CHK missing", [](Installation& i) { std::remove(i.app.file(kChkName).c_str()); }, 1},
      {"two listed files missing",
       [](Installation& i) {
         std::remove(i.app.file("bin/crop.dat").c_str());
         std::remove(i.app.file("soils/soilindex.txt").c_str());
       },
       2},
      {"truncated file", [](Installation& i) { i.app.write("bin/crop.dat", ""); }, 1},
      {"line without a comma",
       [](Installation& i) {
         i.writeChk({chkLine("bin/crop.dat", i.crcOf("bin/crop.dat")), "bin\\crop.dat"});
       },
       1},
      {"empty first fields skipped whatever follows",
       [](Installation& i) {
         i.writeChk(
             {",", ",12345678", "", ",x,y", chkLine("bin/crop.dat", i.crcOf("bin/crop.dat"))});
       },
       0},
      {"three fields: the second one counts",
       [](Installation& i) {
         const std::string good = i.crcOf("bin/crop.dat");
         i.writeChk({"bin\\crop.dat," + good + ",comment", "bin\\crop.dat,comment," + good});
       },
       1},
      {"last line without a line end is checked",
       [](Installation& i) {
         i.writeChk({chkLine("bin/crop.dat", i.crcOf("bin/crop.dat")), "soils\\Brandon.sol,0"},
                    false);
       },
       1},
      {"checksum texts compare with case",
       [](Installation& i) {
         std::string crc = i.crcOf("soils/Brandon.sol");
         for (char& c : crc) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
         bool hasLetter = crc != i.crcOf("soils/Brandon.sol");
         i.writeChk({"soils\\Brandon.sol," + crc + (hasLetter ? "" : "x")});
       },
       1},
      {"\"/\" read like \"\\\" and LF line ends",
       [](Installation& i) {
         i.app.write(kChkName, "bin/crop.dat," + i.crcOf("bin/crop.dat") + "\nsoils\\Brandon.sol," +
                                   i.crcOf("soils/Brandon.sol") + "\n");
         i.expected = i.crcOf(kChkName);
       },
       0},
      {"a path out of the folder fails even when the file matches",
       [](Installation& i) {
         i.app.write("outside.txt", "x");
         i.writeChk({"bin\\..\\outside.txt," + i.crcOf("outside.txt")});
       },
       1},
      {"a listed folder fails", [](Installation& i) { i.writeChk({"bin,0"}); }, 1},
      {"an empty checksum field does not match a missing file",
       [](Installation& i) { i.writeChk({"bin\\nothing.dat,"}); }, 1},
  };
  for (const auto& c : cases) {
    Installation inst;
    c.change(inst);
    test::FakeHost host;
    EXPECT_EQ(inst.check(host), c.failures) << c.name;
    if (c.failures == 0) {
      EXPECT_TRUE(host.messages.empty()) << c.name;
      EXPECT_EQ(host.status(), "File Integrity Confirmed") << c.name;
    } else {
      ASSERT_EQ(host.messages.size(), 1U) << c.name;
      EXPECT_EQ(host.messages[0].text,
                std::to_string(c.failures) +
                    " ZEL Calculator files have been tampered with or othewise corrupted. "
                    "Please reinstall.")
          << c.name;
    }
  }
}

TEST(CheckIntegrity, WithoutExpectedTextUsesTheSessionsChecksum) {
  Installation inst;
  test::FakeHost host;
  // A session handed no checksum passes no list.
  EXPECT_EQ(checkintegrity(inst.session, host), 1);
  inst.session.expectedListChecksum = inst.expected;
  EXPECT_EQ(checkintegrity(inst.session, host), 0);
  // A list that is not the one handed in fails on its own checksum.
  inst.app.write(kChkName, inst.app.read(kChkName) + "\r\n,junk\r\n");
  EXPECT_EQ(checkintegrity(inst.session, host), 1);
}

}  // namespace
}  // namespace zel
