#pragma once

#include <stdexcept>
#include <string>

namespace swat {

// A missing or malformed input file: which file, which line (0 = the file as
// a whole) and what is wrong. The program prints it and writes no output.
class InputError : public std::runtime_error {
 public:
  InputError(const std::string& file, int line, const std::string& problem);
  const std::string& file() const { return file_; }
  int line() const { return line_; }

 private:
  std::string file_;
  int line_;
};

}  // namespace swat
