#include "support/expectedchk.h"

#include "core/base/filecrc.h"

namespace zel::test {

std::string stagedListChecksum() {
#ifdef ZEL_TEST_APPDIR
  return fileCrcText(std::string(ZEL_TEST_APPDIR) + "/CHK").value_or("no staged CHK");
#else
  return "no staged CHK";
#endif
}

}  // namespace zel::test
