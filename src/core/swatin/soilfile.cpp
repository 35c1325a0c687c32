#include "core/swatin/soilfile.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "core/base/choices.h"
#include "core/swatin/modelfile.h"

namespace zel {

bool writesoil(const Session& session, Host& host) {
  const std::string name(soilSeriesName(session.plan.Soil));
  // The previous plan's soil never stands in for this one's.
  std::error_code ec;
  std::filesystem::remove(session.inWork("000010001.sol"), ec);
  // The soil text is typed freely: a name with a "/" would reach outside soils.
  const bool copied =
      name.find('/') == std::string::npos &&
      copyModelFile(session.soils() + "/" + name + ".sol", session.inWork("000010001.sol"));
  if (!copied) host.message("Soil File Error");
  return true;
}

}  // namespace zel
