#pragma once

#include <string>
#include <vector>

#include "support/tempdir.h"

namespace zel::test {

// Copies the application folder's CHK and every file it lists into to, so a
// test can change them without touching the staged folder. Returns the
// listed paths relative to the folder, with "/".
std::vector<std::string> copyShippedFiles(const std::string& fromAppDir, const TempDir& to);

}  // namespace zel::test
