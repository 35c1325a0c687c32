#include "swatin/modelfile.h"

#include "app/textfile.h"

namespace zel {

std::string titleLine(Host& host, std::string_view banner) {
  const Stamp stamp = host.now();
  return "Created " + stamp.shortDate + "  " + stamp.longTime + std::string(banner);
}

bool writeModelFile(Host& host, const std::string& path, const std::vector<std::string>& lines) {
  std::string error = path;
  if (writeTextFileAtomic(path, lines, &error)) return true;
  host.message("The model input file cannot be written: " + error +
                   ". The run is stopped before the model.",
               Icon::Critical);
  return false;
}

}  // namespace zel
