#include "core/about/association.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/platform/process.h"
#include "support/envoverride.h"
#include "support/tempdir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

using zel::test::EnvOverride;

struct AssociationTest : ::testing::Test {
  zel::test::TempDir tmp;
  zel::XdgRoots roots;
  std::string program;
  std::vector<std::vector<std::string>> refreshed;

  void SetUp() override {
    roots = {tmp.file("data"), tmp.file("config"), {}};
    program = tmp.file("my app/zel");
    tmp.write("my app/zel", "");
    tmp.write("my app/zel.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
  }

  std::string registered;

  void run() {
    registered = zel::associate(".zel", "ZEL File", program, roots,
                                [this](const std::string& p, const std::vector<std::string>& args) {
                                  std::vector<std::string> call{p};
                                  call.insert(call.end(), args.begin(), args.end());
                                  refreshed.push_back(call);
                                });
  }

  std::string desktopFile() const { return "data/applications/zel-calculator.desktop"; }
  std::string mimeFile() const { return "data/mime/packages/zel-calculator.xml"; }
  std::string iconFile() const { return "data/icons/hicolor/scalable/apps/zel-calculator.svg"; }
  std::string listFile() const { return "config/mimeapps.list"; }
};

TEST_F(AssociationTest, WritesTheFourFilesAndRefreshesTheCaches) {
  run();
  const std::string mime = tmp.read(mimeFile());
  EXPECT_NE(mime.find("<mime-type type=\"application/x-zel-plan\">"), std::string::npos);
  EXPECT_NE(mime.find("<comment>ZEL File</comment>"), std::string::npos);
  EXPECT_NE(mime.find("<glob pattern=\"*.zel\"/>"), std::string::npos);
  EXPECT_NE(mime.find("<icon name=\"zel-calculator\"/>"), std::string::npos);

  const std::string entry = tmp.read(desktopFile());
  EXPECT_TRUE(entry.starts_with("[Desktop Entry]\n"));
  EXPECT_NE(entry.find("\nName=ZEL Calculator\n"), std::string::npos);
  // The folder has a blank: the path is quoted so it stays one argument.
  EXPECT_NE(entry.find("\nExec=\"" + program + "\" %f\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nMimeType=application/x-zel-plan;\n"), std::string::npos);
  EXPECT_NE(entry.find("\nIcon=zel-calculator\n"), std::string::npos);

  EXPECT_EQ(tmp.read(iconFile()), tmp.read("my app/zel.svg"));
  EXPECT_EQ(tmp.read(listFile()),
            "[Default Applications]\napplication/x-zel-plan=zel-calculator.desktop\n\n"
            "[Added Associations]\napplication/x-zel-plan=zel-calculator.desktop;\n");

  const std::vector<std::vector<std::string>> expected{
      {"update-mime-database", tmp.file("data/mime")},
      {"update-desktop-database", tmp.file("data/applications")}};
  EXPECT_EQ(refreshed, expected);
}

TEST_F(AssociationTest, AnInstalledProgramRegistersTheInstalledEntryWhereOneIsFound) {
  struct Case {
    bool installed;      // the program's folder holds the installed marker
    bool systemEntry;    // a system data folder holds the desktop entry
    bool usesInstalled;  // only the default is set, to the system's entry
  };
  const Case cases[] = {
      {true, true, true},
      {true, false, false},  // installed under a prefix the desktop does not search
      {false, true, false},  // a build tree beside an installed package
  };
  for (const auto& c : cases) {
    zel::test::TempDir t;
    t.write("app/zel", "");
    t.write("app/zel.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    if (c.installed) t.write("app/INSTALLED", "");
    if (c.systemEntry) t.write("share2/applications/zel-calculator.desktop", "[Desktop Entry]\n");
    // An entry of the same name left by an earlier association of another copy.
    t.write("data/applications/zel-calculator.desktop", "[Desktop Entry]\nExec=/old/zel %f\n");
    program = t.file("app/zel");
    roots = {t.file("data"), t.file("config"), {t.file("share1"), t.file("share2")}};
    refreshed.clear();
    run();
    SCOPED_TRACE(std::to_string(c.installed) + std::to_string(c.systemEntry));
    EXPECT_EQ(t.read("config/mimeapps.list"),
              "[Default Applications]\napplication/x-zel-plan=zel-calculator.desktop\n\n"
              "[Added Associations]\napplication/x-zel-plan=zel-calculator.desktop;\n");
    if (c.usesInstalled) {
      EXPECT_EQ(registered, t.file("share2/applications/zel-calculator.desktop"));
      EXPECT_FALSE(t.exists("data/applications/zel-calculator.desktop"));
      EXPECT_FALSE(t.exists("data/mime/packages/zel-calculator.xml"));
      EXPECT_FALSE(t.exists("data/icons/hicolor/scalable/apps/zel-calculator.svg"));
      const std::vector<std::vector<std::string>> expected{
          {"update-desktop-database", t.file("data/applications")}};
      EXPECT_EQ(refreshed, expected);
    } else {
      EXPECT_EQ(registered, t.file("data/applications/zel-calculator.desktop"));
      EXPECT_NE(t.read("data/applications/zel-calculator.desktop").find("Exec=\"" + program),
                std::string::npos);
      EXPECT_TRUE(t.exists("data/mime/packages/zel-calculator.xml"));
      EXPECT_EQ(refreshed.size(), 2U);
    }
  }
}

TEST_F(AssociationTest, AnInstalledProgramWithoutAnOldUserEntryRefreshesNothing) {
  tmp.write("my app/INSTALLED", "");
  tmp.write("share/applications/zel-calculator.desktop", "[Desktop Entry]\n");
  roots.dataDirs = {tmp.file("share")};
  run();
  EXPECT_EQ(registered, tmp.file("share/applications/zel-calculator.desktop"));
  EXPECT_TRUE(refreshed.empty());
  EXPECT_FALSE(tmp.exists("data"));
}

TEST_F(AssociationTest, PressingTwiceLeavesTheSameFilesAndKeepsOtherLines) {
  tmp.write(listFile(),
            "[Default Applications]\n"
            "text/plain=org.gnome.TextEditor.desktop\n"
            "application/x-zel-plan=other.desktop\n"
            "\n"
            "[Removed Associations]\n"
            "application/x-zel-plan=zel-calculator.desktop;\n"
            "image/png=viewer.desktop;\n");
  run();
  const std::string once[] = {tmp.read(mimeFile()), tmp.read(desktopFile()), tmp.read(iconFile()),
                              tmp.read(listFile())};
  run();
  const std::string twice[] = {tmp.read(mimeFile()), tmp.read(desktopFile()), tmp.read(iconFile()),
                               tmp.read(listFile())};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(once[i], twice[i]) << i;
  EXPECT_EQ(once[3],
            "[Default Applications]\n"
            "application/x-zel-plan=zel-calculator.desktop\n"
            "text/plain=org.gnome.TextEditor.desktop\n"
            "\n"
            "[Removed Associations]\n"
            "image/png=viewer.desktop;\n"
            "\n"
            "[Added Associations]\n"
            "application/x-zel-plan=zel-calculator.desktop;\n");
  // The list is written beside itself and renamed: no part-written copy stays.
  for (const auto& entry : std::filesystem::directory_iterator(tmp.file("config"))) {
    const std::string name = entry.path().filename().string();
    if (name.find("mimeapps.list") != std::string::npos) {
      EXPECT_EQ(name, "mimeapps.list");
    }
  }
}

TEST_F(AssociationTest, EveryStepIsTriedWhateverFailedBefore) {
  // The data home is a plain file: nothing can go beneath it.
  tmp.write("data", "not a folder");
  run();
  EXPECT_TRUE(tmp.read(listFile()).find("zel-calculator.desktop") != std::string::npos);
  EXPECT_EQ(refreshed.size(), 2U);

  // Now the configuration side fails and the data side is written.
  zel::test::TempDir other;
  other.write("config", "not a folder");
  roots = {other.file("data"), other.file("config"), {}};
  run();
  EXPECT_TRUE(other.exists("data/mime/packages/zel-calculator.xml"));
  EXPECT_TRUE(other.exists("data/applications/zel-calculator.desktop"));
  EXPECT_TRUE(other.exists("data/icons/hicolor/scalable/apps/zel-calculator.svg"));
}

TEST_F(AssociationTest, AMissingIconLeavesTheRestInPlace) {
  fs::remove(tmp.file("my app/zel.svg"));
  run();
  EXPECT_FALSE(tmp.exists(iconFile()));
  EXPECT_TRUE(tmp.exists(desktopFile()));
  EXPECT_TRUE(tmp.exists(mimeFile()));
}

TEST_F(AssociationTest, AListThatCannotBeReadIsNotReplaced) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  tmp.write(listFile(), "[Default Applications]\ntext/plain=x.desktop\n");
  ::chmod(tmp.file(listFile()).c_str(), 0200);
  run();
  ::chmod(tmp.file(listFile()).c_str(), 0600);
  EXPECT_EQ(tmp.read(listFile()), "[Default Applications]\ntext/plain=x.desktop\n");
}

TEST(DesktopExec, PathsAreQuotedAndEscapedAsTheFormatRequires) {
  struct Case {
    std::string path;
    std::string value;  // as it stands in the file after "Exec="
  };
  const Case cases[] = {
      {"/opt/zel/zel", R"("/opt/zel/zel")"},
      {"/home/ann/ZEL Calculator/zel", R"("/home/ann/ZEL Calculator/zel")"},
      {"/a$b/zel", R"("/a\\$b/zel")"},
      {"/a\"b/zel", R"("/a\\"b/zel")"},
      {"/a`b/zel", R"("/a\\`b/zel")"},
      {"/a\\b/zel", R"("/a\\\\b/zel")"},
      {"/100%/zel", R"("/100%%/zel")"},
      {"/a\nb/zel", R"("/a\nb/zel")"},
      {"/it's;(x)/zel", R"("/it's;(x)/zel")"},
  };
  for (const auto& c : cases) EXPECT_EQ(zel::desktopExecArgument(c.path), c.value) << c.path;
}

TEST(MimeAppsList, OurEntriesAreSetAndEverythingElseKept) {
  struct Case {
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {"", "[Default Applications]\nt/x=z.desktop\n\n[Added Associations]\nt/x=z.desktop;\n"},
      // An older choice and list for our type are replaced; others stay.
      {"[Added Associations]\nt/x=a.desktop;b.desktop;\nt/y=c.desktop;\n"
       "[Default Applications]\n t/x = a.desktop\n# a note\n",
       "[Added Associations]\nt/x=z.desktop;\nt/y=c.desktop;\n"
       "[Default Applications]\nt/x=z.desktop\n# a note\n"},
      // A file without a final line end, and another program's own group.
      {"[Other Group]\nt/x=keep.desktop",
       "[Other Group]\nt/x=keep.desktop\n\n[Default Applications]\nt/x=z.desktop\n\n"
       "[Added Associations]\nt/x=z.desktop;\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(zel::withDefaultApplication(c.before, "t/x", "z.desktop"), c.after) << c.before;
  }
}

TEST(XdgRoots, EnvironmentWinsWhenAbsolute) {
  EnvOverride env;
  env.set("HOME", "/home/ann");
  env.set("XDG_DATA_HOME", "/x/data");
  env.set("XDG_CONFIG_HOME", "/x/config");
  env.set("XDG_DATA_DIRS", "/opt/share:relative::/usr/share");
  auto roots = zel::xdgRootsFromEnvironment();
  EXPECT_EQ(roots.dataHome, "/x/data");
  EXPECT_EQ(roots.configHome, "/x/config");
  EXPECT_EQ(roots.dataDirs, (std::vector<std::string>{"/opt/share", "/usr/share"}));
  env.set("XDG_DATA_HOME", nullptr);
  env.set("XDG_CONFIG_HOME", "relative/config");
  roots = zel::xdgRootsFromEnvironment();
  EXPECT_EQ(roots.dataHome, "/home/ann/.local/share");
  EXPECT_EQ(roots.configHome, "/home/ann/.config");
  env.set("XDG_DATA_DIRS", nullptr);
  roots = zel::xdgRootsFromEnvironment();
  EXPECT_EQ(roots.dataDirs, (std::vector<std::string>{"/usr/local/share", "/usr/share"}));
}

// Runs program without a shell and returns what it wrote to standard output.
std::string outputOf(const std::string& program, const std::vector<std::string>& args,
                     const std::string& outFile) {
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return {};
  int status = 0;
  ::waitpid(pid, &status, 0);
  std::ifstream in(outFile);
  std::string line;
  std::getline(in, line);
  return line;
}

TEST(AssociationOnThisSystem, XdgMimeNamesOurDesktopEntry) {
  const std::string xdgMime = zel::findOnPath({"xdg-mime"});
  if (xdgMime.empty()) GTEST_SKIP() << "xdg-mime is not installed";
  zel::test::TempDir tmp;
  tmp.write("home/app dir/zel", "");
  EnvOverride env;
  env.set("HOME", tmp.file("home").c_str());
  env.set("XDG_DATA_HOME", tmp.file("home/.local/share").c_str());
  env.set("XDG_CONFIG_HOME", tmp.file("home/.config").c_str());
  // The generic lookup, whatever desktop the tests run under.
  env.set("XDG_CURRENT_DESKTOP", nullptr);
  env.set("DESKTOP_SESSION", nullptr);
  env.set("KDE_FULL_SESSION", nullptr);
  env.set("GNOME_DESKTOP_SESSION_ID", nullptr);
  zel::associate(".zel", "ZEL File", tmp.file("home/app dir/zel"), zel::xdgRootsFromEnvironment());
  EXPECT_EQ(outputOf(xdgMime, {"query", "default", zel::kZelMimeType}, tmp.file("out.txt")),
            "zel-calculator.desktop");
  if (!zel::findOnPath({"update-mime-database"}).empty()) {
    EXPECT_TRUE(tmp.exists("home/.local/share/mime/mime.cache"));
  }
}

}  // namespace
