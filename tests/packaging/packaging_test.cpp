#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/about/association.h"
#include "core/base/version.h"
#include "core/platform/process.h"
#include "support/runprogram.h"

namespace {

std::string readSource(const std::string& rel) {
  std::ifstream in(std::string(ZEL_SOURCE_DIR) + "/" + rel, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string helpText() {
  std::string out;
  EXPECT_EQ(zel::test::runProgram(std::string(ZEL_CLI) + " --help", &out), 0);
  return out;
}

// The roff text with its escaped minus signs as plain ones.
std::string plainRoff(std::string text) {
  return std::regex_replace(text, std::regex(R"(\\-)"), "-");
}

// The lines of a man page's section, up to the next .SH.
std::vector<std::string> manSection(const std::string& page, const std::string& title) {
  std::vector<std::string> lines;
  std::istringstream in(plainRoff(page));
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    if (line.rfind(".SH", 0) == 0) {
      if (inside) break;
      inside = line == ".SH " + title || line == ".SH \"" + title + "\"";
      continue;
    }
    if (inside) lines.push_back(line);
  }
  return lines;
}

std::set<std::string> optionNames(const std::string& text) {
  std::set<std::string> names;
  const std::regex option(R"(--[a-z][a-z-]*[a-z])");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), option);
       it != std::sregex_iterator(); ++it)
    names.insert(it->str());
  return names;
}

// "0 done, 1 a file ..., 64 wrong usage": status -> meaning.
std::map<int, std::string> statusList(std::string text) {
  text = std::regex_replace(text, std::regex(R"(\s+)"), " ");
  std::map<int, std::string> statuses;
  const std::regex item(R"((\d+) ([^,.]*[^,. ]))");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), item); it != std::sregex_iterator();
       ++it)
    statuses[std::stoi((*it)[1])] = (*it)[2];
  return statuses;
}

std::map<int, std::string> helpStatuses() {
  const std::string help = helpText();
  const auto at = help.find("exit status:");
  EXPECT_NE(at, std::string::npos);
  return statusList(help.substr(at + 12));
}

// The commands that the usage text lists: the first word of each line under
// "commands:".
std::set<std::string> helpCommands() {
  std::set<std::string> commands;
  std::istringstream in(helpText());
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    if (line == "commands:") {
      inside = true;
    } else if (inside && line.empty()) {
      break;
    } else if (std::smatch m; inside && std::regex_search(line, m, std::regex("^  ([a-z-]+)"))) {
      // Lines indented further go on with the command above.
      commands.insert(m[1]);
    }
  }
  return commands;
}

TEST(ManPage, ListsTheSameCommandsOptionsAndExitStatusesAsTheHelp) {
  const std::string page = readSource("packaging/man/zel-cli.1");
  ASSERT_FALSE(page.empty());

  std::set<std::string> commands;
  const auto section = manSection(page, "COMMANDS");
  for (std::size_t i = 0; i + 1 < section.size(); ++i) {
    if (section[i] != ".TP") continue;
    std::smatch m;
    if (std::regex_search(section[i + 1], m, std::regex(R"(^(?:\.BI? "?|\\fB)([a-z][a-z-]*))")))
      commands.insert(m[1]);
  }
  EXPECT_EQ(commands, helpCommands());

  EXPECT_EQ(optionNames(plainRoff(page)), optionNames(helpText()));

  // Each status is listed with the help's words, which may be explained further.
  std::map<int, std::string> statuses;
  const auto exits = manSection(page, "EXIT STATUS");
  for (std::size_t i = 0; i + 2 < exits.size(); ++i) {
    std::smatch m;
    if (exits[i] == ".TP" && std::regex_match(exits[i + 1], m, std::regex(R"(\.B (\d+))")))
      statuses[std::stoi(m[1])] = exits[i + 2];
  }
  const auto expected = helpStatuses();
  ASSERT_EQ(statuses.size(), expected.size());
  for (const auto& [status, meaning] : expected) {
    ASSERT_TRUE(statuses.count(status)) << status;
    EXPECT_EQ(statuses[status].rfind(meaning, 0), 0U) << status << ": " << statuses[status];
  }
}

TEST(Readme, NamesEveryCommandAndOptionAndTheSameExitStatuses) {
  const std::string readme = readSource("README.md");
  const auto at = readme.find("Exit status: ");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(statusList(readme.substr(at + 13, readme.find('.', at) - at - 13)), helpStatuses());

  // The synopsis block: "zel-cli check PLAN | check --batch PLAN | ...".
  const auto block = readme.find("\n    zel-cli ");
  ASSERT_NE(block, std::string::npos);
  const std::string synopsis = readme.substr(block, readme.find("\n\n", block) - block);
  for (const auto& command : helpCommands())
    EXPECT_TRUE(std::regex_search(synopsis, std::regex("(zel-cli|\\|) " + command + "\\b")))
        << command;
  const auto readmeOptions = optionNames(readme);
  for (const auto& option : optionNames(helpText()))
    EXPECT_TRUE(readmeOptions.count(option)) << option;
}

TEST(BashCompletion, OffersEveryCommandAndOption) {
  const std::string script = readSource("packaging/completion/zel-cli");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(script, m, std::regex(R"(local commands="([^"]*)\")")));
  std::set<std::string> commands;
  std::istringstream words(m[1].str());
  for (std::string w; words >> w;) commands.insert(w);
  EXPECT_EQ(commands, helpCommands());
  EXPECT_EQ(optionNames(script), optionNames(helpText()));
}

TEST(BashCompletion, CompletesInABashWithTheCompletionLibrary) {
  const std::string library = "/usr/share/bash-completion/bash_completion";
  if (!std::ifstream(library)) GTEST_SKIP() << "bash-completion is not installed";
  struct Case {
    std::string words;  // the words typed, the last being completed
    std::string offered;
  };
  const Case cases[] = {
      {"zel-cli ve", "verify"},
      {"zel-cli --no-checks ch", "check checklist"},
      {"zel-cli --calibration Z", "Zuzar ZEL\\ Default"},
      {"zel-cli --dataset 'Vezoz", "Vezoz\\'i\\ Vurav\\ R Vezoz\\'i\\ Vurav\\ W"},
      {"zel-cli run --rep", "--report"},
      {"zel-cli check --ba", "--batch"},
      {"zel-cli --appdir /x checklist --o", "--out"},
      {"zel-cli --jobs 4 ma", "max-litter"},
      {"zel-cli max-litter a.zel --mon", "--month"},
      {"zel-cli sweep a.zel --v", "--version --vary"},
  };
  for (const auto& c : cases) {
    const std::string script =
        "source " + library + "; source " + ZEL_SOURCE_DIR +
        "/packaging/completion/zel-cli; COMP_LINE=\"$1\"; COMP_POINT=${#COMP_LINE}; "
        "read -r -a COMP_WORDS <<<\"$1\"; COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); "
        "_zel_cli; echo \"${COMPREPLY[*]}\"";
    std::string out;
    ASSERT_EQ(
        zel::test::runProgram("bash -c '" + std::regex_replace(script, std::regex("'"), "'\\''") +
                                  "' completion '" +
                                  std::regex_replace(c.words, std::regex("'"), "'\\''") + "'",
                              &out),
        0);
    EXPECT_EQ(out, c.offered + "\n") << c.words;
  }
}

TEST(Version, EveryProgramPrintsItsNameAndTheReleaseNumber) {
  EXPECT_EQ(zel::versionLine("zel-cli"),
            std::string("zel-cli (ZEL Calculator) ") + zel::kVersionNumber + "\n");
  std::vector<std::pair<std::string, std::string>> programs{{"zel-cli", ZEL_CLI}};
  if (std::string(ZEL_GUI_PROGRAM).size()) {
    programs.emplace_back("zel", ZEL_GUI_PROGRAM);
    programs.emplace_back("nutra", ZEL_NUTRA_PROGRAM);
  }
  for (const auto& [name, path] : programs) {
    std::string out;
    // No display: the windowed programs answer before they need one.
    EXPECT_EQ(
        zel::test::runProgram(
            "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb " + path + " --version", &out),
        0)
        << name;
    EXPECT_EQ(out, zel::versionLine(name)) << name;
  }
}

TEST(Version, TheReleaseNumberIsTheOneInPlanFilesAndReports) {
  EXPECT_EQ(std::string("Version ") + zel::kVersionNumber + " ", zel::kVersionText);
}

TEST(DesktopFiles, TheMimePackageIsTheOneTheAssociationWrites) {
  EXPECT_EQ(readSource("packaging/zel-calculator.xml"), zel::mimePackageText(".zel", "ZEL File"));
}

std::map<std::string, std::string> entryKeys(const std::string& text) {
  std::map<std::string, std::string> keys;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (auto eq = line.find('='); eq != std::string::npos)
      keys[line.substr(0, eq)] = line.substr(eq + 1);
  return keys;
}

TEST(DesktopFiles, TheInstalledEntryOpensPlansLikeTheUsersOwn) {
  const std::string installed = readSource("packaging/zel-calculator.desktop");
  auto mine = entryKeys(installed);
  auto users = entryKeys(zel::desktopEntryText("/opt/zel/zel"));
  for (const char* key : {"Type", "Name", "Comment", "Icon", "Terminal", "MimeType", "Categories"})
    EXPECT_EQ(mine[key], users[key]) << key;
  EXPECT_EQ(mine["Exec"], "zel %f");
  EXPECT_EQ(mine["Icon"], zel::kZelIconName);

  const std::string validate = zel::findOnPath({"desktop-file-validate"});
  if (validate.empty()) GTEST_SKIP() << "desktop-file-validate is not installed";
  std::string out;
  EXPECT_EQ(zel::test::runProgram(
                validate + " " + ZEL_SOURCE_DIR + "/packaging/zel-calculator.desktop", &out, &out),
            0)
      << out;
  EXPECT_EQ(out, "");
}

}  // namespace
