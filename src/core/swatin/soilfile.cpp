#include "swatin/soilfile.h"

#include <string>

#include "app/choices.h"
#include "swatin/modelfile.h"

namespace zel {

bool writesoil(const Session& session, Host& host) {
  const std::string name(soilSeriesName(session.plan.Soil));
  // The soil text is typed freely: a name with a "/" would reach outside soils.
  const bool copied =
      name.find('/') == std::string::npos &&
      copyModelFile(session.soils() + "/" + name + ".sol", session.inWork("000010001.sol"));
  if (!copied) host.message("Soil File Error");
  return true;
}

}  // namespace zel
