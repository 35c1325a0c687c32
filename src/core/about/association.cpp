#include "core/about/association.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "core/app/installation.h"
#include "core/base/textfile.h"
#include "core/base/trim.h"
#include "core/platform/process.h"

// What the association records, value by value, and where it lands here
// (files under the data home, except mimeapps.list under the config home):
//
// | # | value                                | freedesktop equivalent                       |
// |---|--------------------------------------|----------------------------------------------|
// | 1 | extension -> file type               | mime/packages/zel-calculator.xml: glob *.zel |
// | 2 | file type -> its description         | the same package: comment "ZEL File"         |
// | 3 | the type's icon = the program's icon | icons/hicolor/scalable/apps/zel-calculator.* |
// |   |                                      | named by the package and the desktop entry   |
// | 4 | open command = program + the file    | applications/zel-calculator.desktop: Exec=   |
// | 5 | clear the earlier chosen program     | mimeapps.list: our type's old default gone   |
// | 6 | chosen program = ours                | [Default Applications] type=our entry        |
// | 7 | clear the list of programs offered   | our type's old added/removed entries gone    |
// | 8 | that list = our program alone        | [Added Associations] type=our entry;         |

namespace zel {
namespace fs = std::filesystem;

namespace {

std::string envDir(const char* name) {
  const char* v = std::getenv(name);
  // Only absolute paths count; anything else is to be ignored.
  if (v && v[0] == '/') return v;
  return {};
}

std::string home() {
  const char* h = std::getenv("HOME");
  return h ? h : "";
}

std::string xmlEscaped(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// The escapes of a desktop-entry string value.
std::string valueEscaped(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// A line of a desktop file: a CR left by another editor is a blank too.
std::string_view trimmedLine(std::string_view line) {
  return trimmed(line, " \t\r");
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

bool isHeader(const std::string& line) {
  return trimmedLine(line).starts_with('[');
}

std::string keyOf(const std::string& line) {
  const auto eq = line.find('=');
  return eq == std::string::npos ? std::string{}
                                 : std::string(trimmedLine(std::string_view(line).substr(0, eq)));
}

// Drops every line of the named section(s) whose key is key; sets it once
// right under the first such header, or in a new section at the end.
void setInSection(std::vector<std::string>& lines, const std::string& header,
                  const std::string& key, const std::string* value) {
  std::vector<std::string> out;
  bool inside = false;
  std::ptrdiff_t first = -1;
  for (const auto& line : lines) {
    if (isHeader(line)) {
      inside = trimmedLine(line) == header;
      out.push_back(line);
      if (inside && first < 0) first = static_cast<std::ptrdiff_t>(out.size());
      continue;
    }
    if (inside && keyOf(line) == key) continue;
    out.push_back(line);
  }
  if (value) {
    const std::string entry = key + "=" + *value;
    if (first >= 0) {
      out.insert(out.begin() + first, entry);
    } else {
      if (!out.empty() && !trimmedLine(out.back()).empty()) out.emplace_back();
      out.push_back(header);
      out.push_back(entry);
    }
  }
  lines = std::move(out);
}

// Written as every file of the program is: never through a link, never half.
bool writeWhole(const fs::path& path, const std::string& text) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  if (ec) return false;
  return writeFileAtomic(path.string(), text);
}

// Nothing when the file is there but cannot be read.
std::optional<std::string> readWhole(const fs::path& path) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return ec ? std::nullopt : std::optional<std::string>("");
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool copyIcon(const std::string& from, const fs::path& to) {
  std::error_code ec;
  if (!fs::is_regular_file(from, ec)) return false;
  const auto icon = readWhole(from);
  return icon && writeWhole(to, *icon);
}

}  // namespace

XdgRoots xdgRootsFromEnvironment() {
  XdgRoots roots{envDir("XDG_DATA_HOME"), envDir("XDG_CONFIG_HOME"), {}};
  if (roots.dataHome.empty()) roots.dataHome = home() + "/.local/share";
  if (roots.configHome.empty()) roots.configHome = home() + "/.config";
  const char* dirs = std::getenv("XDG_DATA_DIRS");
  std::istringstream list(dirs ? dirs : "");
  std::string dir;
  while (std::getline(list, dir, ':'))
    if (!dir.empty() && dir[0] == '/') roots.dataDirs.push_back(dir);
  if (roots.dataDirs.empty()) roots.dataDirs = {"/usr/local/share", "/usr/share"};
  return roots;
}

std::string installedDesktopEntry(const std::vector<std::string>& dataDirs) {
  for (const auto& dir : dataDirs) {
    const fs::path entry = fs::path(dir) / "applications" / kZelDesktopId;
    std::error_code ec;
    if (fs::is_regular_file(entry, ec)) return entry.string();
  }
  return {};
}

std::string desktopExecArgument(const std::string& path) {
  // Inside the quotes ", `, $ and \ take a backslash, and % is doubled
  // because it starts a field code; the string escapes come on top.
  std::string quoted = "\"";
  for (char c : path) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    if (c == '%') quoted += '%';
    quoted += c;
  }
  quoted += '"';
  return valueEscaped(quoted);
}

std::string mimePackageText(const std::string& ext, const std::string& fileType) {
  std::ostringstream s;
  s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    << "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
    << "  <mime-type type=\"" << kZelMimeType << "\">\n"
    << "    <comment>" << xmlEscaped(fileType) << "</comment>\n"
    << "    <icon name=\"" << kZelIconName << "\"/>\n"
    << "    <glob pattern=\"*" << xmlEscaped(ext) << "\"/>\n"
    << "  </mime-type>\n"
    << "</mime-info>\n";
  return s.str();
}

std::string desktopEntryText(const std::string& fileName) {
  std::ostringstream s;
  s << "[Desktop Entry]\n"
    << "Type=Application\n"
    << "Name=ZEL Calculator\n"
    << "Comment=Phosphorus plans for pasture fields\n"
    << "Exec=" << desktopExecArgument(fileName) << " %f\n"
    << "Icon=" << kZelIconName << "\n"
    << "Terminal=false\n"
    << "MimeType=" << kZelMimeType << ";\n"
    << "Categories=Science;\n";
  return s.str();
}

std::string withDefaultApplication(const std::string& mimeappsText, const std::string& mimeType,
                                   const std::string& desktopId) {
  auto lines = linesOf(mimeappsText);
  const std::string chosen = desktopId;
  const std::string offered = desktopId + ";";
  setInSection(lines, "[Default Applications]", mimeType, &chosen);
  setInSection(lines, "[Added Associations]", mimeType, &offered);
  // An earlier "not this program" would hide it from the offered list.
  setInSection(lines, "[Removed Associations]", mimeType, nullptr);
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

namespace {

std::string registerInstalledEntry(const std::string& entry, const XdgRoots& roots,
                                   const CacheRefresher& refresh) {
  const fs::path appsDir = fs::path(roots.dataHome) / "applications";
  std::error_code ec;
  const bool removed = fs::remove(appsDir / kZelDesktopId, ec);
  const fs::path list = fs::path(roots.configHome) / "mimeapps.list";
  if (const auto old = readWhole(list))
    writeWhole(list, withDefaultApplication(*old, kZelMimeType, kZelDesktopId));
  if (refresh && removed) refresh("update-desktop-database", {appsDir.string()});
  return entry;
}

}  // namespace

std::string associate(const std::string& ext, const std::string& fileType,
                      const std::string& fileName, const XdgRoots& roots,
                      const CacheRefresher& refresh) {
  if (isInstalledAppDir(fs::path(fileName).parent_path().string())) {
    const std::string entry = installedDesktopEntry(roots.dataDirs);
    if (!entry.empty()) return registerInstalledEntry(entry, roots, refresh);
  }
  const fs::path data = roots.dataHome;
  const fs::path config = roots.configHome;
  const fs::path mimeDir = data / "mime";
  const fs::path appsDir = data / "applications";
  // Each step stands alone: a failure leaves the others to run.
  writeWhole(mimeDir / "packages" / "zel-calculator.xml", mimePackageText(ext, fileType));
  copyIcon(fileName + ".svg",
           data / "icons/hicolor/scalable/apps" / (std::string(kZelIconName) + ".svg"));
  writeWhole(appsDir / kZelDesktopId, desktopEntryText(fileName));
  const fs::path list = config / "mimeapps.list";
  // A list that cannot be read is left alone rather than replaced.
  if (const auto old = readWhole(list))
    writeWhole(list, withDefaultApplication(*old, kZelMimeType, kZelDesktopId));
  if (refresh) {
    refresh("update-mime-database", {mimeDir.string()});
    refresh("update-desktop-database", {appsDir.string()});
  }
  return (appsDir / kZelDesktopId).string();
}

std::string associate(const std::string& ext, const std::string& fileType,
                      const std::string& fileName, const XdgRoots& roots) {
  return associate(ext, fileType, fileName, roots,
                   [](const std::string& program, const std::vector<std::string>& args) {
                     const std::string found = findOnPath({program});
                     if (!found.empty()) runProgramAndWait(found, args, {});
                   });
}

}  // namespace zel
