// Reading the input files by their fixed columns and named entries.
#include <gtest/gtest.h>

#include "model/databases.h"
#include "model/inputerror.h"
#include "model/management.h"
#include "model/namedvalues.h"
#include "model/soilfile.h"
#include "model/textinput.h"
#include "modelfolder.h"
#include "support/tempdir.h"

namespace swat {
namespace {

TEST(ParseNumber, TakesPlainNumbersWithBlanksOnly) {
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"  12.5 ", 12.5},       {"-01.0", -1.0},       {"0.00E+00", 0.0},
      {"1500.000", 1500.0},    {"", std::nullopt},    {"   ", std::nullopt},
      {"1.2.3", std::nullopt}, {"abc", std::nullopt}, {"0x1A", std::nullopt},
      {"inf", std::nullopt},   {"nan", std::nullopt}, {"12 3", std::nullopt}};
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(parseNumber(text), expected) << "[" << text << "]";
}

TEST(Columns, CountFromOneAndClipToTheLine) {
  EXPECT_EQ(columns("1975001004.6", 8, 12), "004.6");
  EXPECT_EQ(columns("1975001004.6", 8, 20), "004.6");
  EXPECT_EQ(columns("1975", 8, 12), "");
}

InputFile fileOf(std::vector<std::string> lines) {
  return InputFile{"test.txt", std::move(lines)};
}

TEST(NamedValues, FindsEntriesByNameWhateverFollowsTheName) {
  InputFile f = fileOf({"title", "           0.162    | Modified : Area",
                        "Section heading:", "               2    | IPET: PET method",
                        "         175.000    | PHOSKD : Phosphorus",
                        "                    | PETFILE: name of file",
                        "   basins.wwq       | WWQFILE: name"});
  NamedValues v(f, 3);
  EXPECT_EQ(v.number("IPET"), 2.0);
  EXPECT_EQ(v.number("PHOSKD"), 175.0);
  EXPECT_EQ(v.lineOf("PHOSKD"), 5);
  EXPECT_FALSE(v.has("Modified")) << "entries start at the first line asked for";
  EXPECT_EQ(v.number("ABSENT", 7.5), 7.5);
  try {
    v.number("WWQFILE");
    FAIL() << "a text value read as a number";
  } catch (const InputError& e) {
    EXPECT_STREQ(e.what(), "test.txt line 7: WWQFILE is not a number");
  }
}

TEST(Management, ReadsWhatTheWriterWrites) {
  zel::test::TempDir dir;
  // The management writer's example schedule: MINF 500, CN2 74, "Warm",
  // January litter 100 lb N and 80 lb P2O5, February grazed at 0.5 AU/acre,
  // May cut for hay.
  swat::test::FieldPlan plan;
  plan.cn2 = 74;
  plan.minForage = 500;
  plan.litterMonth = 1;
  plan.litterN = 100;
  plan.litterP2O5 = 80;
  plan.stockingRate = 0.5;
  plan.grazedMonths = {2};
  plan.hayMonths = {5};
  swat::test::writeFieldFiles(dir.path(), plan);
  Management m = readManagement(dir.path());
  EXPECT_DOUBLE_EQ(m.minBiomass, 560.54);
  EXPECT_DOUBLE_EQ(m.cn2, 74.0);
  ASSERT_EQ(m.ops.size(), 17u) << "12 monthly lines, planting, 2 litter, grazing, hay";
  std::vector<const Operation*> tills, plants, ferts, grazings, cuts;
  for (const Operation& op : m.ops) {
    if (op.code == kTill) tills.push_back(&op);
    if (op.code == kPlant) plants.push_back(&op);
    if (op.code == kFertilise) ferts.push_back(&op);
    if (op.code == kGraze) grazings.push_back(&op);
    if (op.code == kHarvest) cuts.push_back(&op);
  }
  ASSERT_EQ(tills.size(), 12u);
  for (std::size_t k = 0; k < 12; ++k) {
    EXPECT_EQ(tills[k]->month, static_cast<int>(k) + 1);
    EXPECT_EQ(tills[k]->tillCode, 79);
  }
  ASSERT_EQ(plants.size(), 1u);
  EXPECT_DOUBLE_EQ(plants[0]->heatUnits, 1500);
  EXPECT_EQ(plants[0]->plantCode, 40);
  EXPECT_DOUBLE_EQ(plants[0]->cnop, 74);
  ASSERT_EQ(ferts.size(), 2u);
  EXPECT_EQ(ferts[0]->fertCode, 55);
  EXPECT_DOUBLE_EQ(ferts[0]->amount, 112.0);
  EXPECT_EQ(ferts[1]->fertCode, 56);
  EXPECT_DOUBLE_EQ(ferts[1]->amount, 39.424);
  EXPECT_DOUBLE_EQ(ferts[1]->surfaceFraction, 1.0);
  ASSERT_EQ(grazings.size(), 1u);
  const Operation& g = *grazings[0];
  EXPECT_EQ(g.month, 2);
  EXPECT_DOUBLE_EQ(g.eaten, 14.0);
  EXPECT_EQ(g.grazingDays, 28);
  EXPECT_DOUBLE_EQ(g.trampled, 3.5);
  EXPECT_DOUBLE_EQ(g.manure, 4.5);
  EXPECT_EQ(g.manureCode, 45);
  ASSERT_EQ(cuts.size(), 1u);
  EXPECT_DOUBLE_EQ(cuts[0]->harvestIndex, 0.9);
  EXPECT_DOUBLE_EQ(cuts[0]->harvestEfficiency, 0.9);
  EXPECT_EQ(cuts[0]->month, 5);
}

TEST(Databases, ReadRecordsByCodeFromThePublishedLayouts) {
  zel::test::TempDir dir;
  dir.write("fert.dat",
            "  45  BEEF-FR   0.010   0.004   0.030   0.007   0.9900.00E+000.00E+00   0.000\n");
  dir.write("till.dat", "  79    Bedrol4r           0.250          50.000\n");
  dir.write(
      "crop.dat",
      "  40  BERM   6\n"
      "  35.00   0.90    4.00   0.05   0.05   0.49   0.95   0.99    0.50   2.00\n"
      "  25.00   12.00   0.0234   0.0033   0.0600   0.0231   0.0134   0.0084   0.0032   0.0019\n"
      "  0.900   0.0030   0.0050   4.00   0.750   10.00    660.00    36.00   0.0500   0.000\n"
      "  0.000     0    0.00   1.000   0.100\n");
  auto ferts = readFerts(dir.path());
  ASSERT_EQ(ferts.count(45), 1u);
  EXPECT_EQ(ferts[45].name, "BEEF-FR");
  EXPECT_DOUBLE_EQ(ferts[45].organicP, 0.007);
  EXPECT_DOUBLE_EQ(ferts[45].ammoniumShare, 0.99);
  auto tills = readTills(dir.path());
  EXPECT_DOUBLE_EQ(tills[79].mixing, 0.25);
  EXPECT_DOUBLE_EQ(tills[79].depth, 50);
  auto crops = readCrops(dir.path());
  const CropRecord& c = crops.at(40);
  EXPECT_EQ(c.name, "BERM");
  EXPECT_EQ(c.landCoverClass, 6);
  EXPECT_DOUBLE_EQ(c.rue, 35);
  EXPECT_DOUBLE_EQ(c.maxLai, 4);
  EXPECT_DOUBLE_EQ(c.tbase, 12);
  EXPECT_DOUBLE_EQ(c.bp3, 0.0019);
  EXPECT_DOUBLE_EQ(c.usleCmin, 0.003);
  EXPECT_DOUBLE_EQ(c.extinction, 1.0);
  EXPECT_DOUBLE_EQ(c.dieOff, 0.1);
}

TEST(SoilFile, ReadsEveryLayerOfTheProfile) {
  zel::test::TempDir dir;
  dir.write("000010001.sol", test::readFile(ZEL_MODEL_FIXTURES "/TESTLOAM.sol"));
  SoilProfile s = readSoil(dir.path());
  EXPECT_EQ(s.name, "TESTLOAM");
  EXPECT_EQ(s.hydroGroup, "B");
  EXPECT_DOUBLE_EQ(s.maxRootDepth, 1500);
  ASSERT_EQ(s.layers.size(), 3u);
  EXPECT_DOUBLE_EQ(s.layers[2].depth, 1200);
  EXPECT_DOUBLE_EQ(s.layers[0].usleK, 0.37);
  EXPECT_DOUBLE_EQ(s.layers[1].clay, 26);
}

}  // namespace
}  // namespace swat
