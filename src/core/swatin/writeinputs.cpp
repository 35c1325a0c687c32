#include "core/swatin/writeinputs.h"

#include "core/swatin/basinfile.h"
#include "core/swatin/chmfile.h"
#include "core/swatin/dataset.h"
#include "core/swatin/hrufile.h"
#include "core/swatin/mgtfile.h"
#include "core/swatin/modelinputs.h"
#include "core/swatin/soilfile.h"
#include "core/swatin/soilindex.h"

namespace zel {

bool checkWriterInputs(const Session& session, Host& host) {
  return readModelInputs(session, host).has_value();
}

bool writeModelInputs(const Session& session, Host& host, Clock& clock, RunRecord& record,
                      bool showStatus) {
  // Read and checked once; the writers take the values from here.
  const std::optional<ModelInputs> inputs = readModelInputs(session, host);
  if (!inputs) return false;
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
  if (!writehru(session, inputs->hru, host, clock)) return false;
  status("Writing Soil Chemistry");
  if (!writechm(session, inputs->labileP, host, clock)) return false;
  status("Writing Management");
  if (!writemgt(session, inputs->mgt, inputs->soilIndex, host, clock, record)) return false;
  return writebasin(session, host, clock);
}

}  // namespace zel
