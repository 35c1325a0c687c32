#include "swatin/dataset.h"

#include <array>
#include <string_view>

#include "swatin/modelfile.h"

namespace zel {
namespace {

struct Dataset {
  std::string_view name;
  std::string_view stem;
};
constexpr std::array<Dataset, 3> kDatasets = {{
    {"Radidavo 75-90", "radidavo"},
    {"Vezoz'i Vurav R", "MR"},
    {"Vezoz'i Vurav W", "MW"},
}};

struct Calibration {
  std::string_view name;
  std::string_view file;
};
constexpr std::array<Calibration, 4> kCalibrations = {{
    {"Zuzar", "Zuzar.BSN"},
    {"ZEL Default", "ZEL.BSN"},
    {"SWAT Default", "SWAT.BSN"},
    {"Illinois", "Illinois.BSN"},
}};

}  // namespace

std::vector<std::pair<std::string, std::string>> datasetCopies(const ToolOptions& options) {
  std::vector<std::pair<std::string, std::string>> copies;
  for (const auto& d : kDatasets) {
    if (options.SIMTYPE != d.name) continue;
    const std::string stem(d.stem);
    copies.emplace_back(stem + ".cod", "Basins.cod");
    copies.emplace_back(stem + ".PCP", "PCP.PCP");
    copies.emplace_back(stem + ".TMP", "TMP.TMP");
    break;
  }
  for (const auto& c : kCalibrations) {
    if (options.CalType != c.name) continue;
    copies.emplace_back(std::string(c.file), "Basins.BSN");
    break;
  }
  return copies;
}

std::vector<std::string> datasetSources() {
  std::vector<std::string> names;
  for (const auto& d : kDatasets)
    for (const char* ext : {".cod", ".PCP", ".TMP"}) names.push_back(std::string(d.stem) + ext);
  for (const auto& c : kCalibrations) names.emplace_back(c.file);
  return names;
}

bool selectdataset(const Session& session, Host& host) {
  for (const auto& [source, target] : datasetCopies(session.options)) {
    if (!copyModelFile(session.inBin(source), session.inWork(target))) {
      host.message("Scenario File Error");
      break;
    }
  }
  return true;
}

}  // namespace zel
