#include "core/swatin/dataset.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/swatin/soilfile.h"
#include "support/appfolder.h"
#include "support/fakehost.h"
#include "support/smallinstall.h"

namespace zel {
namespace {

const std::vector<std::string> kFixedNames = {"Basins.cod", "PCP.PCP", "TMP.TMP", "Basins.BSN"};

struct DatasetTest : test::AppFolderTest {
  void SetUp() override {
    test::writeSmallInstall(app);
    session.plan = test::writablePlan();
    for (const auto& name : kFixedNames) app.write("bin/" + name, "previous " + name);
  }
  std::string bin(const std::string& name) { return app.read("bin/" + name); }
};

TEST_F(DatasetTest, EachChoiceCopiesItsFiles) {
  // SIMTYPE, CalType, sources of Basins.cod, PCP.PCP, TMP.TMP, Basins.BSN ("" = left alone)
  const std::vector<std::pair<std::pair<std::string, std::string>, std::vector<std::string>>>
      cases = {
          {{"Radidavo 75-90", "ZEL Default"},
           {"radidavo.cod", "radidavo.PCP", "radidavo.TMP", "ZEL.BSN"}},
          {{"Vezoz'i Vurav R", "Zuzar"}, {"MR.cod", "MR.PCP", "MR.TMP", "Zuzar.BSN"}},
          {{"Vezoz'i Vurav W", "SWAT Default"}, {"MW.cod", "MW.PCP", "MW.TMP", "SWAT.BSN"}},
          {{"Radidavo 75-90", "Illinois"},
           {"radidavo.cod", "radidavo.PCP", "radidavo.TMP", "Illinois.BSN"}},
          {{"radidavo 75-90", "zuzar"}, {"", "", "", ""}},
          {{"Vezoz'i Vurav W ", "ZEL Default"}, {"", "", "", "ZEL.BSN"}},
          {{"Vezoz'i Vurav R", ""}, {"MR.cod", "MR.PCP", "MR.TMP", ""}},
      };
  for (const auto& [options, sources] : cases) {
    SetUp();
    session.options.SIMTYPE = options.first;
    session.options.CalType = options.second;
    EXPECT_TRUE(selectdataset(session, host));
    for (std::size_t i = 0; i < kFixedNames.size(); ++i) {
      const std::string expected =
          sources[i].empty() ? "previous " + kFixedNames[i] : test::smallInstallFile(sources[i]);
      EXPECT_EQ(bin(kFixedNames[i]), expected)
          << options.first << " / " << options.second << ": " << kFixedNames[i];
    }
  }
  EXPECT_TRUE(host.messages.empty());
}

// A failed copy leaves no file of the previous plan under its name: the model
// stops on the missing file rather than run on the wrong weather.
TEST_F(DatasetTest, FirstFailedCopyEndsTheStepWithOneMessage) {
  std::remove(app.file("bin/MR.PCP").c_str());
  session.options.SIMTYPE = "Vezoz'i Vurav R";
  session.options.CalType = "Zuzar";
  EXPECT_TRUE(selectdataset(session, host));  // the run goes on
  EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"Scenario File Error"});
  EXPECT_EQ(host.messages[0].icon, Icon::None);
  EXPECT_EQ(host.messages[0].title, "");
  EXPECT_EQ(bin("Basins.cod"), test::smallInstallFile("MR.cod"));
  EXPECT_FALSE(app.exists("bin/PCP.PCP"));
  EXPECT_EQ(bin("TMP.TMP"), "previous TMP.TMP");
  EXPECT_EQ(bin("Basins.BSN"), "previous Basins.BSN");
}

TEST_F(DatasetTest, MissingCalibrationFileIsAScenarioError) {
  std::remove(app.file("bin/ZEL.BSN").c_str());
  EXPECT_TRUE(selectdataset(session, host));
  EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"Scenario File Error"});
  EXPECT_EQ(bin("TMP.TMP"), test::smallInstallFile("radidavo.TMP"));
  EXPECT_FALSE(app.exists("bin/Basins.BSN"));
}

TEST_F(DatasetTest, CopiesOfReadOnlyInstalledFilesStayReplaceable) {
  namespace fs = std::filesystem;
  for (const char* name : {"radidavo.cod", "radidavo.PCP", "radidavo.TMP", "ZEL.BSN"})
    fs::permissions(app.file(std::string("bin/") + name),
                    fs::perms::owner_read | fs::perms::group_read);
  fs::permissions(app.file("soils/NIXA.sol"), fs::perms::owner_read);
  for (int run = 0; run < 2; ++run) {
    EXPECT_TRUE(selectdataset(session, host));
    EXPECT_TRUE(writesoil(session, host));
  }
  EXPECT_TRUE(host.messages.empty());
  for (const char* name : {"Basins.cod", "PCP.PCP", "TMP.TMP", "Basins.BSN", "000010001.sol"}) {
    auto perms = fs::status(app.file(std::string("bin/") + name)).permissions();
    EXPECT_NE(perms & fs::perms::owner_write, fs::perms::none) << name;
  }
  EXPECT_EQ(bin("Basins.BSN"), test::smallInstallFile("ZEL.BSN"));
}

TEST_F(DatasetTest, SoilFileOfTheSeriesIsCopied) {
  const std::pair<const char*, const char*> cases[] = {
      {"BaB  BATES", "soil profile BATES\r\n"},
      {"NfC  NIXA", "soil profile NIXA\r\n"},
      {"NfD  NIXA", "soil profile NIXA\r\n"},
      {"BaB   BATES", "a file whose name keeps the blank"},
  };
  app.write("soils/ BATES.sol", "a file whose name keeps the blank");
  for (const auto& [soil, content] : cases) {
    session.plan.Soil = soil;
    EXPECT_TRUE(writesoil(session, host));
    EXPECT_EQ(bin("000010001.sol"), content) << soil;
  }
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(DatasetTest, SoilWithoutAFileIsToldAndTheOldOneGoes) {
  app.write("x.sol", "outside the soils folder");
  for (const char* soil : {"Choose a Soil", "BaB", "", "BaB BATES", "BaB  bates", "xxxxx../x"}) {
    app.write("bin/000010001.sol", "previous soil");
    test::FakeHost h;
    session.plan.Soil = soil;
    EXPECT_TRUE(writesoil(session, h)) << soil;
    EXPECT_EQ(h.messageTexts(), std::vector<std::string>{"Soil File Error"}) << soil;
    EXPECT_FALSE(app.exists("bin/000010001.sol")) << soil;
  }
}

// An installed file that cannot be copied (a folder, a FIFO, a link to
// nowhere under its name) is told, and the file of the previous plan is gone.
TEST_F(DatasetTest, AnInstalledFileThatCannotBeCopiedLeavesNoStaleFile) {
  namespace fs = std::filesystem;
  struct Case {
    const char* installed;  // under the application folder
    const char* target;     // in bin
    const char* message;
  };
  const Case cases[] = {
      {"soils/NIXA.sol", "000010001.sol", "Soil File Error"},
      {"bin/radidavo.PCP", "PCP.PCP", "Scenario File Error"},
  };
  for (const auto& c : cases) {
    for (int spoil = 0; spoil < 3; ++spoil) {
      SCOPED_TRACE(std::string(c.installed) + " spoilt as " + std::to_string(spoil));
      const std::string installed = app.file(c.installed);
      const std::string original = app.read(c.installed);
      fs::remove(installed);
      if (spoil == 0) fs::create_directory(installed);
      if (spoil == 1) {
        ASSERT_EQ(::mkfifo(installed.c_str(), 0644), 0);
      }
      if (spoil == 2) fs::create_symlink(app.file("nowhere"), installed);
      app.write(std::string("bin/") + c.target, "previous plan's file");
      session.plan.Soil = "NfC  NIXA";
      test::FakeHost h;
      EXPECT_TRUE(selectdataset(session, h));
      EXPECT_TRUE(writesoil(session, h));
      EXPECT_EQ(h.messageTexts(), std::vector<std::string>{c.message});
      EXPECT_FALSE(app.exists(std::string("bin/") + c.target));
      fs::remove(installed);
      app.write(c.installed, original);
    }
  }
}

}  // namespace
}  // namespace zel
