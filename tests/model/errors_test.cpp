// Missing or malformed input files: the run names the file and the line on
// stderr, ends with a non-zero status and leaves no "basins.sbs" (nor an old
// one), so the program reports an incomplete run.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>

#include "model/run.h"
#include "support_test_helpers.h"

namespace swat::test {
namespace {

namespace fs = std::filesystem;

// Replaces line n (from 1) of a file.
void setLine(const std::string& path, int n, const std::string& text) {
  auto lines = fileLines(path);
  lines.at(static_cast<std::size_t>(n - 1)) = text;
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  writeFile(path, out);
}

void keepLines(const std::string& path, std::size_t count) {
  auto lines = fileLines(path);
  lines.resize(count);
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  writeFile(path, out);
}

struct BadInput {
  const char* name;
  std::function<void(const std::string& dir)> damage;
  const char* expected;  // the start of the message after "swat2000: "
};

// clang-format off
const BadInput kBadInputs[] = {
    {"control file missing", [](const std::string& d) { fs::remove(d + "/Basins.cod"); }, "Basins.cod: file not found"},
    {"years not a number", [](const std::string& d) { setLine(d + "/Basins.cod", 2, "             abc    | NBYR : years"); },
     "Basins.cod line 2: NBYR is not a number"},
    {"no first year", [](const std::string& d) { setLine(d + "/Basins.cod", 3, "Comment line"); },
     "Basins.cod: no IYR entry"},
    {"precipitation record too short", [](const std::string& d) { keepLines(d + "/PCP.PCP", 100); },
     "PCP.PCP line 101: the record ends before 1975097"},
    {"precipitation not a number", [](const std::string& d) { setLine(d + "/PCP.PCP", 10, "1975006ab.c"); },
     "PCP.PCP line 10: precipitation [mm] expected in columns 8-12"},
    {"a day missing from the record", [](const std::string& d) { setLine(d + "/PCP.PCP", 40, "1975037000.0"); },
     "PCP.PCP line 40: expected the line of 1975036, found 1975037"},
    {"missing value in the record", [](const std::string& d) { setLine(d + "/PCP.PCP", 12, "1975008-99.0"); },
     "PCP.PCP line 12: precipitation must lie between 0 and 1500 mm"},
    {"latitude missing", [](const std::string& d) { setLine(d + "/PCP.PCP", 2, "Lati   "); },
     "PCP.PCP line 2: latitude expected in columns 8-12"},
    {"temperature file missing", [](const std::string& d) { fs::remove(d + "/TMP.TMP"); }, "TMP.TMP: file not found"},
    {"minimum temperature missing", [](const std::string& d) { setLine(d + "/TMP.TMP", 20, "1975016012.0"); },
     "TMP.TMP line 20: minimum temperature expected in columns 13-17"},
    {"basin parameter not a number", [](const std::string& d) { setLine(d + "/Basins.BSN", 23, "             xyz    | PHOSKD : Phosphorus soil partitioning coefficient"); },
     "Basins.BSN line 23: PHOSKD is not a number"},
    {"basin parameter out of range", [](const std::string& d) { setLine(d + "/Basins.BSN", 24, "           1.500    | PSP : Phosphorus sorption coefficient"); },
     "Basins.BSN line 24: PSP must lie between 0.01 and 0.99"},
    {"basin area missing", [](const std::string& d) { setLine(d + "/Basins.BSN", 2, "                    | Modified : Area of the watershed [km2])"); },
     "Basins.BSN line 2: watershed area [km2] expected in columns 1-16"},
    {"basin file over 50 lines", [](const std::string& d) {
       std::string extra;
       for (int i = 0; i < 30; ++i) extra += "           1.000    | UNUSED : padding\r\n";
       writeFile(d + "/Basins.BSN", readFile(d + "/Basins.BSN") + extra);
     }, "Basins.BSN line 51: more than 50 lines"},
    {"soil file missing", [](const std::string& d) { fs::remove(d + "/000010001.sol"); }, "000010001.sol: file not found"},
    {"soil row short of a layer", [](const std::string& d) { setLine(d + "/000010001.sol", 11, " Ksat. (est.)      [mm/hr]:       13.00        9.00"); },
     "000010001.sol line 11: Ksat: 2 layers where the depth row has 3"},
    {"soil value not a number", [](const std::string& d) { setLine(d + "/000010001.sol", 9, " Bulk Density Moist [g/cc]:        1.40        x.45        1.55"); },
     "000010001.sol line 9: Bulk Density Moist: layer 2 is not a number"},
    {"slope not a number", [](const std::string& d) { setLine(d + "/000010001.hru", 4, "      abc    "); },
     "000010001.hru line 4: slope [m/m] expected in columns 1-13"},
    {"topography file short", [](const std::string& d) { keepLines(d + "/000010001.hru", 3); },
     "000010001.hru line 4: missing line (slope [m/m])"},
    {"labile P not a number", [](const std::string& d) { setLine(d + "/000010001.chm", 6, " Soil labile P [mg/kg]    :       40.00       4x.00"); },
     "000010001.chm line 6: soil labile P: layer 2 is not a number of 0 or more"},
    {"curve number not a number", [](const std::string& d) { setLine(d + "/000010001.mgt", 2, "0  1   0   0    0.00    0.00    0.00  560.54    0.00     abc    1.00"); },
     "000010001.mgt line 2: curve number CN2 expected in columns 53-60"},
    {"curve number of a soil without a group", [](const std::string& d) { setLine(d + "/000010001.mgt", 2, "0  1   0   0    0.00    0.00    0.00  560.54    0.00   -5.00    1.00"); },
     "000010001.mgt line 2: curve number CN2 must lie from 1 to 99.9"},
    {"plant code not in the database", [](const std::string& d) { setLine(d + "/000010001.mgt", 4, "   1   1   0.000   11500.000  77   0.000   0.000   1.000    99.00064.000"); },
     "000010001.mgt line 4: plant code 77 is not in crop.dat"},
    {"unknown operation", [](const std::string& d) { setLine(d + "/000010001.mgt", 4, "   1   1   0.000  12"); },
     "000010001.mgt line 4: unknown operation code 12"},
    {"month out of range", [](const std::string& d) { setLine(d + "/000010001.mgt", 3, "  13   1   0.000   6          79                                   0.000"); },
     "000010001.mgt line 3: month in columns 1-4 must be a whole number from 1 to 12"},
    {"fertiliser database missing", [](const std::string& d) { fs::remove(d + "/fert.dat"); }, "fert.dat: file not found"},
    {"plant's minimum C out of range", [](const std::string& d) { setLine(d + "/crop.dat", 9, "  0.900   0.9000   0.0050   4.00   0.750   10.00    660.00    36.00   0.0500   0.000"); },
     "crop.dat line 9: USLE_C of BERM is outside 0.001-0.8"},
    {"plant's dieback share out of range", [](const std::string& d) { setLine(d + "/crop.dat", 10, "  0.000     0    0.00   1.000   1.500"); },
     "crop.dat line 10: BM_DIEOFF of BERM is outside 0-1"},
    {"plant's base temperature above its optimum", [](const std::string& d) { setLine(d + "/crop.dat", 8, "  25.00   30.00   0.0234   0.0033   0.0600   0.0231   0.0134   0.0084   0.0032   0.0019"); },
     "crop.dat line 8: T_BASE of BERM is not below its T_OPT"},
    {"plant record cut short", [](const std::string& d) { keepLines(d + "/crop.dat", 13); }, "crop.dat line 14: missing line of the record"},
    {"fertiliser fraction not a number", [](const std::string& d) { setLine(d + "/fert.dat", 4, "  55  LITTR-N   0.3x0   0.000   0.700   0.000   0.0000.00E+000.00E+00   0.000"); },
     "fert.dat line 4: mineral N expected in columns 14-21"},
    {"tillage depth missing", [](const std::string& d) { setLine(d + "/till.dat", 1, "  79    Bedrol4r           0.250"); },
     "till.dat line 1: code, name, mixing efficiency and depth expected"},
};
// clang-format on

class BadInputs : public ::testing::TestWithParam<int> {};

TEST_P(BadInputs, RunNamesFileAndLineAndWritesNoOutput) {
  const BadInput& bad = kBadInputs[GetParam()];
  RunFolder folder(DataSource::Fixtures, FieldPlan{}, 2);
  // Results of an earlier run lying in the folder must not survive a failed run.
  writeFile(folder.path() + "/basins.sbs", "old results\r\n");
  writeFile(folder.path() + "/output.std", "old results\r\n");
  bad.damage(folder.path());
  std::ostringstream err;
  EXPECT_NE(runModel(folder.path(), err), 0) << bad.name;
  EXPECT_EQ(err.str().rfind(std::string("swat2000: ") + bad.expected, 0), 0u)
      << bad.name << ": " << err.str();
  EXPECT_FALSE(fs::exists(folder.path() + "/basins.sbs")) << bad.name;
  EXPECT_FALSE(fs::exists(folder.path() + "/output.std")) << bad.name;
}

INSTANTIATE_TEST_SUITE_P(Model, BadInputs,
                         ::testing::Range(0, static_cast<int>(std::size(kBadInputs))),
                         [](const auto& tp) {
                           std::string what = kBadInputs[tp.param].name;
                           for (char& c : what) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return what;
                         });

// The staged program itself, started as the run pipeline starts it.
int runProgram(const std::string& dir) {
  std::string command = "cd '" + dir + "' && '" + ZEL_MODEL_EXE + "' 2> stderr.txt";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ModelProgram, RunsInItsCurrentFolderAndWritesBothFiles) {
  RunFolder folder(DataSource::Fixtures, FieldPlan{}, 4);
  EXPECT_EQ(runProgram(folder.path()), 0);
  EXPECT_EQ(readFile(folder.path() + "/stderr.txt"), "");
  EXPECT_GE(fileLines(folder.path() + "/basins.sbs").size(), 50u);
  EXPECT_EQ(writerLeftovers(folder.path()), std::vector<std::string>{});
}

TEST(ModelProgram, FailsWithAMessageAndNoHruOutputOnABadInput) {
  RunFolder folder(DataSource::Fixtures, FieldPlan{}, 2);
  fs::remove(folder.path() + "/000010001.mgt");
  EXPECT_NE(runProgram(folder.path()), 0);
  EXPECT_EQ(readFile(folder.path() + "/stderr.txt"), "swat2000: 000010001.mgt: file not found\n");
  EXPECT_FALSE(fs::exists(folder.path() + "/basins.sbs"));
}

TEST(ModelInputs, LineEndsAndLetterCaseOfFileNamesDoNotMatter) {
  RunFolder crlf(DataSource::Fixtures, FieldPlan{}, 2);
  RunFolder lf(DataSource::Fixtures, FieldPlan{}, 2);
  for (const auto& entry : fs::directory_iterator(lf.path())) {
    std::string bytes = readFile(entry.path().string()), out;
    for (char c : bytes) {
      if (c != '\r') out += c;
    }
    writeFile(entry.path().string(), out);
  }
  fs::rename(lf.path() + "/Basins.BSN", lf.path() + "/BASINS.BSN");
  fs::rename(lf.path() + "/PCP.PCP", lf.path() + "/pcp.pcp");
  std::ostringstream err;
  ASSERT_EQ(runModel(crlf.path(), err), 0) << err.str();
  ASSERT_EQ(runModel(lf.path(), err), 0) << err.str();
  EXPECT_EQ(readFile(crlf.path() + "/basins.sbs"), readFile(lf.path() + "/basins.sbs"));
}

}  // namespace
}  // namespace swat::test
