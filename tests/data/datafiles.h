#pragma once

#include <string>
#include <vector>

namespace zel::test {

// The committed data tree (install/) of the source folder.
std::string installDir();
std::string installed(const std::string& relative);

// A file's bytes ("" when it cannot be read).
std::string fileBytes(const std::string& path);

// The lines of a file whose every line ends in CR LF. A line end of any other
// kind, or a last line without one, is a test failure (reported here).
std::vector<std::string> crlfLines(const std::string& path);

// The distinct soil series names of the dominant-soil list, in list order.
std::vector<std::string> soilSeriesNames();

}  // namespace zel::test
