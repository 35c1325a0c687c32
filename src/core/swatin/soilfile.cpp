#include "swatin/soilfile.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "app/choices.h"

namespace zel {

bool writesoil(const Session& session, Host& host) {
  const std::string name(soilSeriesName(session.plan.Soil));
  std::error_code ec;
  // The soil text is typed freely: a name with a "/" would reach outside soils.
  if (name.find('/') != std::string::npos) {
    ec = std::make_error_code(std::errc::no_such_file_or_directory);
  } else {
    std::filesystem::copy_file(session.soils() + "/" + name + ".sol",
                               session.inBin("000010001.sol"),
                               std::filesystem::copy_options::overwrite_existing, ec);
  }
  if (ec) host.message("Soil File Error");
  return true;
}

}  // namespace zel
