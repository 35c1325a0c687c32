#pragma once

#include <string>
#include <vector>

#include "pedotransfer.h"

namespace zel::datagen {

struct SoilLayer {
  std::string horizon;
  double bottom = 0;  // mm
  bool rock = false;  // bedrock or weathered bedrock below the soil
  Horizon material;
  Structure structure = Structure::Blocky;             // soil horizons only
  Permeability permeability = Permeability::Moderate;  // soil horizons only
  bool statedPermeability = false;  // the class is the OSD's own statement for the horizon
  double rockKsat = 0;              // mm/h, rock layers only
};

struct SoilSeries {
  std::string name;
  std::string group;  // A-D; of undrained land where the criteria give a dual group
  std::string groupReason;
  double maxRoot = 0;  // mm
  double crack = 0.5;
  std::string drainage;
  std::string restriction;
  std::string taxonomy;
  std::string osdFacts;  // what of the series' OSD the lines rest on
  std::vector<SoilLayer> layers;
};

// Reads soil-series.txt and soil-layers.txt from dir; throws std::runtime_error
// on a missing file, a bad number or a layer without its series.
std::vector<SoilSeries> loadSoils(const std::string& dir);

// The model's soil input file of one series.
std::vector<std::string> solLines(const SoilSeries& s);
// The soil index: "NAME,GROUP" a line.
std::vector<std::string> soilIndexLines(const std::vector<SoilSeries>& all);
// The texture of each layer joined with "-" (SIL-SICL-C), rock as "WB".
std::string textureText(const SoilSeries& s);
// Erosion K of a layer: the nomograph for soil, 0 for rock.
double layerK(const SoilLayer& l);

}  // namespace zel::datagen
