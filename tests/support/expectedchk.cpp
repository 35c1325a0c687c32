// The test programs are built without the checksum the build writes for the
// shipped CHK: that one waits for the model program, and the tests of the
// rules must not. They expect the CHK staged in the application folder
// instead, so a run on a copy of the staged files passes its integrity check
// as the shipped programs do. zel-cli's own tests check the built-in one.
#include "core/integrity/expectedchk.h"

#include <string>

#include "core/base/filecrc.h"

namespace zel {

const char* expectedListChecksum() {
#ifdef ZEL_TEST_APPDIR
  static const std::string staged =
      fileCrcText(std::string(ZEL_TEST_APPDIR) + "/CHK").value_or("no staged CHK");
  return staged.c_str();
#else
  return "no staged CHK";
#endif
}

}  // namespace zel
