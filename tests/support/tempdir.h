#pragma once

#include <string>
#include <vector>

namespace zel::test {

// A fresh folder removed with everything in it when the test ends.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

  // Writes bytes as they stand (no line-end or code-page conversion).
  void write(const std::string& name, const std::string& bytes) const;
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;

 private:
  std::string path_;
};

// An application folder with bin/, soils/ and plans/ in a TempDir.
class TempAppDir : public TempDir {
 public:
  TempAppDir();
};

// Writes an executable shell script (used as a stand-in model program).
void writeScript(const std::string& path, const std::string& body);

}  // namespace zel::test
