#include <gtest/gtest.h>

#include <string>

#include "core/app/installation.h"
#include "support/runcli.h"
#include "support/tempdir.h"

namespace zel::cli {
namespace {

// An installed program works in a folder of the user's own under the data
// home. Without HOME (a cron job, a service) that would be a folder at the
// root of the file system: zel-cli refuses, says why and how to go on.
TEST(CliHome, AnInstalledProgramWithoutHomeRefusesToGuessAWorkingFolder) {
  test::TempAppDir app;
  app.write(kInstalledMarker, "");
  struct Case {
    std::string environment;
    std::string extra;
    bool refused;
  };
  const std::string home = app.file("home");
  const Case cases[] = {
      {"env -u HOME -u XDG_DATA_HOME", "", true},
      {"env -u XDG_DATA_HOME HOME=", "", true},
      {"env -u XDG_DATA_HOME HOME=relative", "", true},
      {"env -u HOME -u XDG_DATA_HOME", "--workdir " + app.file("mine"), false},
      {"env -u HOME XDG_DATA_HOME=" + app.file("data"), "", false},
      {"env -u XDG_DATA_HOME HOME=" + home, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.environment + " " + c.extra);
    std::string out, err;
    const int status =
        test::runProgram(c.environment + " " + ZEL_CLI + " crc " + app.file(kInstalledMarker) +
                             " --appdir " + app.path() + " " + c.extra,
                         &out, &err);
    if (c.refused) {
      EXPECT_EQ(status, 1);
      EXPECT_EQ(err, std::string("error: ") + kNoUserFolderText + "\n");
      EXPECT_EQ(out, "");
    } else {
      EXPECT_EQ(status, 0) << err;
      EXPECT_NE(out.find(kInstalledMarker), std::string::npos) << out;
    }
  }
}

}  // namespace
}  // namespace zel::cli
