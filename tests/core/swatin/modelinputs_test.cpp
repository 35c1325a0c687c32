#include "core/swatin/modelinputs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/swatin/hrufile.h"
#include "core/swatin/mgtfile.h"
#include "support/appfolder.h"
#include "support/smallinstall.h"

namespace zel {
namespace {

struct ModelInputsTest : test::AppFolderTest {
  void SetUp() override {
    test::writeSmallInstall(app);
    session.plan = test::writablePlan();
  }
};

TEST_F(ModelInputsTest, EveryNumberConvertedOnceAsTheWritersUseIt) {
  auto in = readModelInputs(session, host);
  ASSERT_TRUE(in);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(in->hru.slopeLength, static_cast<float>(200 / 3.28));
  EXPECT_EQ(in->hru.steepness, static_cast<float>(5.0 / 100));
  EXPECT_EQ(in->labileP, static_cast<float>(50.0 / 2.5));
  EXPECT_EQ(in->soilIndex.path, app.file("soils/soilindex.txt"));
  EXPECT_EQ(in->soilIndex.lines, (std::vector<std::string>{"NIXA,B", "BATES,C"}));
}

void spoilMinfAndSlopeLength(Plan& p) {
  p.MINF = "lots";
  p.SL = "ten";
}

// The first field that cannot be used is the one told, once, and nothing is read on.
TEST_F(ModelInputsTest, TheFirstUnusableValueIsToldAlone) {
  struct Case {
    void (*spoil)(Plan&);
    const char* named;
  };
  const Case cases[] = {
      {[](Plan& p) { p.SL = "ten"; }, "SL (Field Slope Length (ft))"},
      {[](Plan& p) { p.slope = "x"; }, "slope (Average Field Slope (%))"},
      {[](Plan& p) { p.STP = ""; }, "STP (ppm)"},
      {[](Plan& p) { p.Forage = "Choose"; }, "Forage (Forage Type)"},
      {[](Plan& p) { p.MINF = "lots"; }, "MINF (Min Dry Forage (lb/acre))"},
      // Earlier fields win over later ones.
      {spoilMinfAndSlopeLength, "SL (Field Slope Length (ft))"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    host.messages.clear();
    session.plan = test::writablePlan();
    c.spoil(session.plan);
    EXPECT_FALSE(readModelInputs(session, host));
    ASSERT_EQ(host.messages.size(), 1U);
    EXPECT_EQ(host.messages[0].text.rfind(c.named, 0), 0U) << host.messages[0].text;
  }
}

TEST_F(ModelInputsTest, AnUnreadableSoilIndexStopsTheReading) {
  std::filesystem::remove(app.file("soils/soilindex.txt"));
  EXPECT_FALSE(readModelInputs(session, host));
  ASSERT_EQ(host.messages.size(), 1U);
  EXPECT_EQ(host.messages[0].text,
            "The soil index " + app.file("soils/soilindex.txt") + " cannot be read.");
}

// The writers take what was read for the run: a plan text changed afterwards,
// or the index file gone, no longer matters.
TEST_F(ModelInputsTest, TheWritersUseTheValuesReadNotThePlanTextsAgain) {
  auto in = readModelInputs(session, host);
  ASSERT_TRUE(in);
  const std::string fromPlan = [&] {
    EXPECT_TRUE(writehru(session, host, clock));
    return app.read("bin/000010001.hru");
  }();
  session.plan.SL = "not a number";
  std::filesystem::remove(app.file("soils/soilindex.txt"));
  EXPECT_TRUE(writehru(session, in->hru, host, clock));
  EXPECT_EQ(app.read("bin/000010001.hru"), fromPlan);
  EXPECT_TRUE(writemgt(session, in->mgt, in->soilIndex, host, clock, record));
  EXPECT_TRUE(app.exists("bin/000010001.mgt"));
  EXPECT_TRUE(host.messages.empty());
}

TEST(SoilIndex, TheLastLineNamingTheSeriesWinsAndAMissingOneIsTold) {
  const SoilIndex index{"soilindex.txt", {"NIXA,B", "BATES,C,extra", "no comma", "NIXA,D"}};
  test::FakeHost host;
  EXPECT_EQ(hydrologicGroup(index, host, "NIXA"), "D");
  EXPECT_EQ(hydrologicGroup(index, host, "BATES"), "C");
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(hydrologicGroup(index, host, "MOKO"), "");
  ASSERT_EQ(host.messages.size(), 1U);
  EXPECT_EQ(host.messages[0].text, "Hygroup for soil not found.");
}

}  // namespace
}  // namespace zel
