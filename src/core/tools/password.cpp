#include "core/tools/password.h"

#include <cstdlib>

#include "core/base/textfile.h"
#include "core/base/trim.h"

namespace zel {
namespace {

constexpr const char* kDefaultPassword = "marbled";

std::optional<std::string> variable(const char* name) {
  const char* v = std::getenv(name);
  if (!v) return std::nullopt;
  return std::string(v);
}

}  // namespace

std::string passwordConfigPath() {
  auto config = variable("XDG_CONFIG_HOME");
  if (config && !config->empty() && config->front() == '/') return *config + "/zel/zel.conf";
  auto home = variable("HOME");
  if (!home || home->empty()) return {};
  return *home + "/.config/zel/zel.conf";
}

std::optional<std::string> passwordFromConfig(const std::string& configPath) {
  if (configPath.empty()) return std::nullopt;
  // The file is the user's own, in UTF-8 like the rest of the system's settings.
  auto bytes = readFileBytes(configPath);
  if (!bytes) return std::nullopt;
  std::size_t start = 0;
  while (start < bytes->size()) {
    auto end = bytes->find('\n', start);
    if (end == std::string::npos) end = bytes->size();
    std::string raw = bytes->substr(start, end - start);
    start = end + 1;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    const std::string line(trimmed(raw));
    if (line.empty() || line[0] == '#' || line[0] == ';' || line[0] == '[') continue;
    const auto eq = line.find('=');
    if (eq == std::string::npos || trimmed(std::string_view(line).substr(0, eq)) != "password")
      continue;
    std::string value(trimmed(std::string_view(line).substr(eq + 1)));
    if (value.empty()) return std::nullopt;
    return value;
  }
  return std::nullopt;
}

std::string choosePassword(const std::optional<std::string>& fromEnvironment,
                           const std::optional<std::string>& fromConfig) {
  // An empty password would let an empty box through.
  if (fromEnvironment && !fromEnvironment->empty()) return *fromEnvironment;
  if (fromConfig && !fromConfig->empty()) return *fromConfig;
  return kDefaultPassword;
}

std::string devPassword() {
  return choosePassword(variable(kPasswordVariable), passwordFromConfig(passwordConfigPath()));
}

bool passwordMatches(const std::string& typed, const std::string& password) {
  // Compare every byte of the longer text so that the time tells nothing.
  const std::size_t n = typed.size() > password.size() ? typed.size() : password.size();
  unsigned diff = typed.size() == password.size() ? 0U : 1U;
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char a = i < typed.size() ? static_cast<unsigned char>(typed[i]) : 0;
    const unsigned char b = i < password.size() ? static_cast<unsigned char>(password[i]) : 0;
    diff |= static_cast<unsigned>(a ^ b);
  }
  return diff == 0;
}

}  // namespace zel
