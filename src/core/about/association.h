#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zel {

// Where a user's freedesktop files live.
struct XdgRoots {
  std::string dataHome;    // $XDG_DATA_HOME, else ~/.local/share
  std::string configHome;  // $XDG_CONFIG_HOME, else ~/.config
  // The system's data folders, where an installation puts its desktop entry:
  // $XDG_DATA_DIRS, else /usr/local/share and /usr/share.
  std::vector<std::string> dataDirs;
};

// The roots from the environment (empty or relative values are ignored, as
// the base-directory rules say; so are relative entries of XDG_DATA_DIRS).
XdgRoots xdgRootsFromEnvironment();

// The names under which the program registers itself.
inline constexpr const char* kZelMimeType = "application/x-zel-plan";
inline constexpr const char* kZelDesktopId = "zel-calculator.desktop";
inline constexpr const char* kZelIconName = "zel-calculator";

// Runs a helper program without a shell and waits for it; its result is of
// no interest.
using CacheRefresher =
    std::function<void(const std::string& program, const std::vector<std::string>& args)>;

// Makes the program fileName open files ending in ext for this user: a
// shared-mime-info package, a desktop entry, the icon, and the default in
// mimeapps.list; then the caches are refreshed where the tools exist. The
// program's icon is taken from fileName + ".svg". Every step is tried
// whatever became of the ones before; nothing is reported.
//
// An installed program (its folder holds the installed marker) whose
// installation put its desktop entry into one of roots.dataDirs registers
// that entry instead: the file type, icon and entry are the system's, so
// only the default in mimeapps.list is set, and a desktop entry of the same
// name in the user's own folder, left by an earlier association of another
// copy, is removed because it would hide the installed one.
//
// Returns the desktop entry that now opens the type.
std::string associate(const std::string& ext, const std::string& fileType,
                      const std::string& fileName, const XdgRoots& roots,
                      const CacheRefresher& refresh);

// The same with the caches refreshed by the tools found on PATH.
std::string associate(const std::string& ext, const std::string& fileType,
                      const std::string& fileName, const XdgRoots& roots);

// The installed desktop entry: the first dataDir + "/applications/" +
// kZelDesktopId that exists ("" when none does).
std::string installedDesktopEntry(const std::vector<std::string>& dataDirs);

// The pieces, for whoever needs them alone.
std::string desktopExecArgument(const std::string& path);
std::string mimePackageText(const std::string& ext, const std::string& fileType);
std::string desktopEntryText(const std::string& fileName);
// mimeapps.list with our default and our added association set, every other
// line kept as it stood.
std::string withDefaultApplication(const std::string& mimeappsText, const std::string& mimeType,
                                   const std::string& desktopId);

}  // namespace zel
