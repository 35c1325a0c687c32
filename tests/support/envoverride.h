#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace zel::test {

// Sets environment variables for one test and puts the old values back.
class EnvOverride {
 public:
  EnvOverride() = default;
  // One variable for the scope.
  EnvOverride(const char* name, const char* value) { set(name, value); }
  EnvOverride(const EnvOverride&) = delete;
  EnvOverride& operator=(const EnvOverride&) = delete;

  // A null value removes the variable.
  void set(const char* name, const char* value) {
    if (!saved_.count(name)) {
      const char* old = std::getenv(name);
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  void set(const char* name, const std::string& value) { set(name, value.c_str()); }

  ~EnvOverride() {
    for (const auto& [name, value] : saved_) {
      if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
      else
        ::unsetenv(name.c_str());
    }
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace zel::test
