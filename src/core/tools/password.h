#pragma once

#include <optional>
#include <string>

namespace zel {

// The developer password opens the special tools window. It is a setting of
// the machine, never a constant of the program: the environment variable
// ZEL_DEV_PASSWORD, else the key "password" of zel/zel.conf in the user's
// configuration folder, else the shipped default. Never logged or shown.
inline constexpr const char* kPasswordVariable = "ZEL_DEV_PASSWORD";

// $XDG_CONFIG_HOME/zel/zel.conf, or ~/.config/zel/zel.conf when that is unset
// or not absolute. Empty when neither the variable nor a home folder is known.
std::string passwordConfigPath();

// The value of the key "password" in a configuration file of "key = value"
// lines (blank, "#", ";" and "[section]" lines ignored; blanks around key and
// value dropped). Nothing when the file or the key is missing or the value empty.
std::optional<std::string> passwordFromConfig(const std::string& configPath);

// Picks the password from its sources in order; an empty source counts as unset.
std::string choosePassword(const std::optional<std::string>& fromEnvironment,
                           const std::optional<std::string>& fromConfig);

// The password in force now, read afresh from the environment and the file.
std::string devPassword();

// True when typed is exactly password: case counts, nothing is trimmed. The
// time taken does not depend on where the texts first differ.
bool passwordMatches(const std::string& typed, const std::string& password);

}  // namespace zel
