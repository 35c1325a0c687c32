#include "core/integrity/checkintegrity.h"

#include "core/base/filecrc.h"
#include "core/base/textfile.h"
#include "core/integrity/chkformat.h"

namespace zel {
namespace {

bool entryFails(const Session& session, const ChkFields& f) {
  if (!f.hasComma) return true;
  auto rel = chkPathBeneath(f.path);
  if (!rel) return true;
  auto crc = fileCrcText(session.appDir + "/" + *rel);
  return !crc || *crc != f.crc;
}

}  // namespace

int checkintegrity(const Session& session, Host& host, const std::string& expected) {
  host.setStatus("Checking File Intregrity");
  int failures = 0;
  const std::string chk = session.appDir + "/" + kChkName;
  auto own = fileCrcText(chk);
  if (!own || *own != expected) ++failures;

  // A wrong list is still read in full: its entries count like a good list's.
  if (own) {
    for (const std::string& line : readTextLines(chk).value_or(std::vector<std::string>{})) {
      ChkFields f = splitChkLine(line);
      if (f.path.empty()) continue;
      if (entryFails(session, f)) ++failures;
    }
  }

  if (failures > 0)
    host.message(std::to_string(failures) + kTamperedText);
  else
    host.setStatus("File Integrity Confirmed");
  return failures;
}

int checkintegrity(const Session& session, Host& host) {
  return checkintegrity(session, host, session.expectedListChecksum);
}

}  // namespace zel
