#include "generate.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "basins.h"
#include "core/base/textfile.h"
#include "databases.h"
#include "plans.h"
#include "soils.h"
#include "weather.h"

namespace zel::datagen {
namespace {

class Writer {
 public:
  explicit Writer(std::string outDir) : out_(std::move(outDir)) {}
  void operator()(const std::string& relative, const std::vector<std::string>& lines) {
    const std::string path = out_ + "/" + relative;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::string error;
    if (!writeTextFile(path, lines, &error)) throw std::runtime_error(path + ": " + error);
    written_.push_back(relative);
  }
  std::vector<std::string> written() const { return written_; }

 private:
  std::string out_;
  std::vector<std::string> written_;
};

}  // namespace

std::vector<std::string> generateAll(const std::string& outDir, const std::string& tableDir) {
  Writer write(outDir);
  for (const Station& st : stations()) {
    const auto days = simulate(st);
    write("bin/" + st.file + ".cod", controlLines(st));
    write("bin/" + st.file + ".PCP", precipLines(st, days));
    write("bin/" + st.file + ".TMP", tempLines(st, days));
  }
  for (std::size_t i = 0; i < calibrations().size(); ++i)
    write("bin/" + calibrations()[i].file, basinLines(i));
  write("bin/crop.dat", cropLines());
  write("bin/fert.dat", fertLines());
  write("bin/till.dat", tillLines());

  const auto soils = loadSoils(tableDir);
  for (const auto& s : soils) write("soils/" + s.name + ".sol", solLines(s));
  write("soils/soilindex.txt", soilIndexLines(soils));

  for (const auto& p : examplePlans()) write("plans/" + p.file, planLines(p));
  return write.written();
}

std::vector<std::string> soilDocTable(const std::string& tableDir) {
  const auto soils = loadSoils(tableDir);
  std::vector<std::string> lines = {
      "| Series | Group | Why (NEH 630 ch. 7) | K used | K EPIC |",
      "|---|---|---|---|---|",
  };
  char buf[160];
  for (const auto& s : soils) {
    const SoilLayer& top = s.layers.front();
    std::snprintf(buf, sizeof buf, " | %.2f | %.2f |", layerK(top),
                  top.rock ? 0.0 : usleK(top.material));
    lines.push_back("| " + s.name + " | " + s.group + " | " + s.groupReason + buf);
  }
  lines.push_back("");
  lines.push_back(
      "| Series | Taxonomic class | Drainage class and water table | Restrictive layer | "
      "Horizons: depth (cm), texture, rock fragments | OSD facts used |");
  lines.push_back("|---|---|---|---|---|---|");
  for (const auto& s : soils) {
    std::string horizons;
    double top = 0;
    for (const auto& l : s.layers) {
      const char* texture =
          l.rock ? "bedrock" : textureClass(l.material.clay, l.material.silt, l.material.sand);
      std::snprintf(buf, sizeof buf, "%s%s %g-%g %s", horizons.empty() ? "" : "; ",
                    l.horizon.c_str(), top / 10, l.bottom / 10, texture);
      horizons += buf;
      if (!l.rock && l.material.rock > 0) {
        std::snprintf(buf, sizeof buf, " %g %%", l.material.rock);
        horizons += buf;
      }
      top = l.bottom;
    }
    lines.push_back("| " + s.name + " | " + s.taxonomy + " | " + s.drainage + " | " +
                    s.restriction + " | " + horizons + " | " + s.osdFacts + " |");
  }
  return lines;
}

}  // namespace zel::datagen
