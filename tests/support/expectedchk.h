#pragma once

#include <string>

namespace zel::test {

// The checksum text of the CHK staged in the build's application folder: the
// test programs are built without the one the build writes into zel and
// zel-cli (it waits for the model program, and the tests of the rules must
// not), so a session on a copy of the staged files is handed this one, and
// its integrity check passes as the shipped programs' does.
std::string stagedListChecksum();

}  // namespace zel::test
