#include "soils.h"

#include <cstdio>
#include <stdexcept>

#include "table.h"

namespace zel::datagen {
namespace {

// Rock layers below the soil: dense, almost no stored water, the Ksat of the table.
constexpr double kRockDensity = 2.0;
constexpr double kRockWater = 0.01;

std::vector<std::vector<std::string>> mustRead(const std::string& path, std::size_t columns) {
  auto rows = readTable(path);
  if (!rows) throw std::runtime_error("cannot read " + path);
  for (const auto& r : *rows)
    if (r.size() != columns)
      throw std::runtime_error(path + ": a line with " + std::to_string(r.size()) +
                               " columns, expected " + std::to_string(columns) + ": " + r[0]);
  return *rows;
}

std::string row(const char* label, const std::vector<double>& values) {
  std::string line = label;
  char buf[32];
  for (double v : values) {
    std::snprintf(buf, sizeof buf, "%12.2f", v + 0.0);
    line += buf;
  }
  return line;
}

}  // namespace

std::vector<SoilSeries> loadSoils(const std::string& dir) {
  std::vector<SoilSeries> all;
  for (const auto& r : mustRead(dir + "/soil-series.txt", 9)) {
    SoilSeries s;
    s.name = r[0];
    s.group = r[1];
    if (s.group != "A" && s.group != "B" && s.group != "C" && s.group != "D")
      throw std::runtime_error(s.name + ": hydrologic group \"" + s.group + "\" is not A-D");
    s.groupReason = r[2];
    s.maxRoot = number(r[3]);
    s.crack = number(r[4]);
    s.drainage = r[5];
    s.restriction = r[6];
    s.taxonomy = r[7];
    s.osdFacts = r[8];
    all.push_back(std::move(s));
  }
  for (const auto& r : mustRead(dir + "/soil-layers.txt", 13)) {
    SoilSeries* owner = nullptr;
    for (auto& s : all)
      if (s.name == r[0]) owner = &s;
    if (!owner) throw std::runtime_error("layer of an unknown series: " + r[0]);
    SoilLayer l;
    l.horizon = r[1];
    l.bottom = number(r[2]);
    if (r[3] != "soil" && r[3] != "rock") throw std::runtime_error("layer kind: " + r[3]);
    l.rock = r[3] == "rock";
    l.material.clay = number(r[4]);
    l.material.silt = number(r[5]);
    l.material.sand = 100.0 - l.material.clay - l.material.silt;
    l.material.veryFineSand = number(r[6]);
    l.material.organicCarbon = number(r[7]);
    l.material.rock = number(r[8]);
    l.material.densityFactor = number(r[9]);
    if (l.rock) {
      l.rockKsat = number(r[12]);
    } else {
      if (l.material.veryFineSand < 0 || l.material.veryFineSand > l.material.sand)
        throw std::runtime_error(r[0] + " " + r[1] + ": very fine sand outside 0 to sand");
      const double structure = number(r[10]);
      if (structure < 1 || structure > 4 || structure != static_cast<int>(structure))
        throw std::runtime_error(r[0] + " " + r[1] + ": structure class " + r[10] + " not 1-4");
      l.structure = static_cast<Structure>(static_cast<int>(structure));
      if (r[11] == "-") {
        // The OSD states no class for this horizon (its one class is that of a restrictive
        // layer below): the class of the fine earth's estimated conductivity.
        Horizon fineEarth = l.material;
        fineEarth.rock = 0;
        l.permeability = permeabilityClass(saxtonRawls(fineEarth).ksat);
      } else {
        l.statedPermeability = true;
        const double permeability = number(r[11]);
        if (permeability < 1 || permeability > 6 || permeability != static_cast<int>(permeability))
          throw std::runtime_error(r[0] + " " + r[1] + ": permeability class " + r[11] +
                                   " not 1-6");
        l.permeability = static_cast<Permeability>(static_cast<int>(permeability));
      }
    }
    owner->layers.push_back(std::move(l));
  }
  for (const auto& s : all)
    if (s.layers.empty()) throw std::runtime_error(s.name + ": no layers");
  return all;
}

std::string textureText(const SoilSeries& s) {
  std::string text;
  for (const auto& l : s.layers) {
    if (!text.empty()) text += "-";
    text += l.rock ? "WB" : textureClass(l.material.clay, l.material.silt, l.material.sand);
  }
  return text;
}

// The nomograph's equation was fitted for up to 70 % silt + very fine sand;
// beyond that the K of the particle-size equation of AH-703 (valid over every
// texture) is taken instead of extending the fit.
double layerK(const SoilLayer& l) {
  if (l.rock) return 0.0;
  if (l.material.silt + l.material.veryFineSand > kNomographSiltLimit)
    return particleSizeK(l.material);
  return nomographK(l.material, l.structure, l.permeability);
}

std::vector<std::string> solLines(const SoilSeries& s) {
  std::vector<double> depth, bd, awc, ksat, oc, clay, silt, sand, rock, albedo, k, ec;
  for (const auto& l : s.layers) {
    const Horizon& h = l.material;
    depth.push_back(l.bottom);
    if (l.rock) {
      bd.push_back(kRockDensity);
      awc.push_back(kRockWater);
      ksat.push_back(l.rockKsat);
      k.push_back(0.0);
    } else {
      const Hydraulics hy = saxtonRawls(h);
      bd.push_back(hy.bulkDensity);
      awc.push_back(hy.availWater);
      ksat.push_back(l.statedPermeability ? ksatWithinClass(hy.ksat, l.permeability) : hy.ksat);
      k.push_back(layerK(l));
    }
    oc.push_back(h.organicCarbon);
    clay.push_back(h.clay);
    silt.push_back(h.silt);
    sand.push_back(h.sand);
    rock.push_back(h.rock);
    albedo.push_back(moistAlbedo(h.organicCarbon));
    ec.push_back(0.0);
  }
  char buf[64];
  std::vector<std::string> lines;
  lines.push_back(" .Sol file Soil: " + s.name + "  ZEL Calculator installation data");
  lines.push_back(" Soil Name: " + s.name);
  lines.push_back(" Soil Hydrologic Group: " + s.group);
  std::snprintf(buf, sizeof buf, " Maximum rooting depth(m) :%8.2f", s.maxRoot);
  lines.push_back(buf);
  lines.push_back(" Porosity fraction from which anions are excluded: 0.500");
  std::snprintf(buf, sizeof buf, " Crack volume potential of soil:%6.3f", s.crack);
  lines.push_back(buf);
  lines.push_back(" Texture 1                : " + textureText(s));
  lines.push_back(row(" Depth                [mm]:", depth));
  lines.push_back(row(" Bulk Density Moist [g/cc]:", bd));
  lines.push_back(row(" Ave. AW Incl. Rock Frag  :", awc));
  lines.push_back(row(" Ksat. (est.)      [mm/hr]:", ksat));
  lines.push_back(row(" Organic Carbon [weight %]:", oc));
  lines.push_back(row(" Clay           [weight %]:", clay));
  lines.push_back(row(" Silt           [weight %]:", silt));
  lines.push_back(row(" Sand           [weight %]:", sand));
  lines.push_back(row(" Rock Fragments   [vol. %]:", rock));
  lines.push_back(row(" Soil Albedo (Moist)      :", albedo));
  lines.push_back(row(" Erosion K                :", k));
  lines.push_back(row(" Salinity (EC, Form 5)    :", ec));
  lines.push_back(std::string(30, ' '));
  return lines;
}

std::vector<std::string> soilIndexLines(const std::vector<SoilSeries>& all) {
  std::vector<std::string> lines;
  for (const auto& s : all) lines.push_back(s.name + "," + s.group);
  return lines;
}

}  // namespace zel::datagen
