#include "core/tools/password.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/envoverride.h"
#include "support/tempdir.h"

namespace zel {
namespace {

using test::EnvOverride;

TEST(PasswordTest, ComparedExactly) {
  struct Case {
    const char* typed;
    bool opens;
  };
  const Case cases[] = {{"marbled", true},   {"Marbled", false}, {"marbled ", false},
                        {" marbled", false}, {"marble", false},  {"marbledd", false},
                        {"", false},         {"MARBLED", false}};
  for (const auto& c : cases)
    EXPECT_EQ(passwordMatches(c.typed, "marbled"), c.opens) << '"' << c.typed << '"';
  EXPECT_TRUE(passwordMatches("", ""));
  EXPECT_FALSE(passwordMatches(std::string("marbled\0x", 9), "marbled"));
}

TEST(PasswordTest, SourcesInOrderAndEmptyCountsAsUnset) {
  using O = std::optional<std::string>;
  EXPECT_EQ(choosePassword(O("env"), O("conf")), "env");
  EXPECT_EQ(choosePassword(std::nullopt, O("conf")), "conf");
  EXPECT_EQ(choosePassword(O(""), O("conf")), "conf");
  EXPECT_EQ(choosePassword(std::nullopt, std::nullopt), "marbled");
  EXPECT_EQ(choosePassword(O(""), O("")), "marbled");
}

TEST(PasswordTest, ReadsThePasswordKeyOfTheConfigFile) {
  test::TempDir dir;
  struct Case {
    const char* content;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"password=granite\n", "granite"},
      {"# note\n[General]\n  password  =  two words \r\nother=x\n", "two words"},
      {"passwords=no\npassword=yes", "yes"},
      {"; password=commented\n", std::nullopt},
      {"password=\n", std::nullopt},
      {"user=x\n", std::nullopt},
      {"password=p=q\n", "p=q"},
      {"password=sch\xc3\xb6n\n", "sch\xc3\xb6n"},
  };
  for (const auto& c : cases) {
    dir.write("zel.conf", c.content);
    EXPECT_EQ(passwordFromConfig(dir.file("zel.conf")), c.expected) << c.content;
  }
  EXPECT_EQ(passwordFromConfig(dir.file("missing.conf")), std::nullopt);
  EXPECT_EQ(passwordFromConfig(""), std::nullopt);
}

TEST(PasswordTest, ConfigPathFollowsXdgConfigHome) {
  {
    EnvOverride xdg("XDG_CONFIG_HOME", "/etc/xdg-user");
    EXPECT_EQ(passwordConfigPath(), "/etc/xdg-user/zel/zel.conf");
  }
  EnvOverride home("HOME", "/home/planner");
  for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/conf"}) {
    EnvOverride v("XDG_CONFIG_HOME", xdg);
    EXPECT_EQ(passwordConfigPath(), "/home/planner/.config/zel/zel.conf");
  }
}

TEST(PasswordTest, EnvironmentOverridesFileAndFileOverridesDefault) {
  test::TempDir config;
  EnvOverride xdg("XDG_CONFIG_HOME", config.path().c_str());
  {
    EnvOverride env("ZEL_DEV_PASSWORD", nullptr);
    EXPECT_EQ(devPassword(), "marbled");
    config.write("zel/zel.conf", "password = basalt\n");
    EXPECT_EQ(devPassword(), "basalt");
  }
  EnvOverride env("ZEL_DEV_PASSWORD", "Quartz 9");
  EXPECT_EQ(devPassword(), "Quartz 9");
}

}  // namespace
}  // namespace zel
