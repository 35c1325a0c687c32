#include "swatin/writeinputs.h"

#include "swatin/basinfile.h"
#include "swatin/chmfile.h"
#include "swatin/dataset.h"
#include "swatin/hrufile.h"
#include "swatin/mgtfile.h"
#include "swatin/soilfile.h"
#include "swatin/soilindex.h"

namespace zel {

bool checkWriterInputs(const Session& session, Host& host) {
  return readHruInputs(session.plan, host) && readLabileP(session.plan, host) &&
         readMgtInputs(session.plan, host) && checkSoilIndex(session, host);
}

bool writeModelInputs(Session& session, Host& host, bool showStatus) {
  if (!checkWriterInputs(session, host)) return false;
  auto status = [&](const char* text) {
    if (showStatus) host.setStatus(text);
  };
  status("Selecting dataset");
  if (!selectdataset(session, host)) return false;
  // The basin file in place now is the one the last step edits: make sure it
  // can be before the generated files are replaced.
  if (!readBasinLines(session, host)) return false;
  status("Writing Soil");
  if (!writesoil(session, host)) return false;
  status("Writing Topography");
  if (!writehru(session, host)) return false;
  status("Writing Soil Chemistry");
  if (!writechm(session, host)) return false;
  status("Writing Management");
  if (!writemgt(session, host)) return false;
  return writebasin(session, host);
}

}  // namespace zel
