#include "model/soilfile.h"

#include "model/inputerror.h"
#include "model/textinput.h"

namespace swat {

namespace {

const std::string kName = "000010001.sol";
const std::size_t kLabelWidth = 27;
const std::size_t kFieldWidth = 12;
const int kMaxLayers = 10;

// The text after the first ":" of line n.
std::string_view afterColon(const InputFile& file, int n, const std::string& what) {
  const std::string& text = file.line(n);
  std::size_t colon = text.find(':');
  if (n > file.count() || colon == std::string::npos)
    throw InputError(file.name, n, what + " expected after \":\"");
  return trimmed(std::string_view(text).substr(colon + 1));
}

double numberAfterColon(const InputFile& file, int n, const std::string& what) {
  auto value = parseNumber(afterColon(file, n, what));
  if (!value) throw InputError(file.name, n, what + " is not a number");
  return *value;
}

// The per-layer values of row n: 12-character fields after the 27-character label.
std::vector<double> row(const InputFile& file, int n, const std::string& what) {
  if (n > file.count()) throw InputError(file.name, n, "missing line (" + what + ")");
  const std::string& text = file.line(n);
  std::vector<double> values;
  for (std::size_t first = kLabelWidth + 1; first <= text.size(); first += kFieldWidth) {
    std::string_view field = columns(text, first, first + kFieldWidth - 1);
    if (trimmed(field).empty()) break;
    auto value = parseNumber(field);
    if (!value) {
      throw InputError(file.name, n,
                       what + ": layer " + std::to_string(values.size() + 1) + " is not a number");
    }
    values.push_back(*value);
  }
  return values;
}

}  // namespace

SoilProfile readSoil(const std::string& folder) {
  InputFile file = readInputFile(folder, kName);
  SoilProfile soil;
  soil.name = std::string(afterColon(file, 2, "soil name"));
  soil.hydroGroup = std::string(afterColon(file, 3, "hydrologic group"));
  soil.maxRootDepth = numberAfterColon(file, 4, "maximum rooting depth");
  soil.anionExclusion = numberAfterColon(file, 5, "anion exclusion fraction");
  if (soil.anionExclusion < 0 || soil.anionExclusion >= 1)
    throw InputError(file.name, 5, "anion exclusion fraction must lie from 0 to below 1");

  struct Row {
    const char* what;
    double SoilLayerData::*field;
    double low, high;
  };
  const Row rows[] = {
      {"Depth", &SoilLayerData::depth, 1, 10000},
      {"Bulk Density Moist", &SoilLayerData::bulkDensity, 0.1, 2.6},
      {"Ave. AW", &SoilLayerData::awc, 0, 0.9},
      {"Ksat", &SoilLayerData::ksat, 0, 5000},
      {"Organic Carbon", &SoilLayerData::carbon, 0, 100},
      {"Clay", &SoilLayerData::clay, 0, 100},
      {"Silt", &SoilLayerData::silt, 0, 100},
      {"Sand", &SoilLayerData::sand, 0, 100},
      {"Rock Fragments", &SoilLayerData::rock, 0, 100},
      {"Soil Albedo", &SoilLayerData::albedo, 0, 1},
      {"Erosion K", &SoilLayerData::usleK, 0, 1},
  };
  const int firstRow = 8;  // after title, name, group, rooting depth, anion, crack, texture
  std::size_t count = 0;
  for (std::size_t r = 0; r < std::size(rows); ++r) {
    int n = firstRow + static_cast<int>(r);
    std::vector<double> values = row(file, n, rows[r].what);
    if (r == 0) {
      count = values.size();
      if (count == 0) throw InputError(file.name, n, "no soil layers");
      if (count > kMaxLayers) throw InputError(file.name, n, "more than 10 soil layers");
      soil.layers.resize(count);
    } else if (values.size() != count) {
      throw InputError(file.name, n,
                       std::string(rows[r].what) + ": " + std::to_string(values.size()) +
                           " layers where the depth row has " + std::to_string(count));
    }
    for (std::size_t i = 0; i < count; ++i) {
      if (values[i] < rows[r].low || values[i] > rows[r].high) {
        throw InputError(
            file.name, n,
            std::string(rows[r].what) + ": layer " + std::to_string(i + 1) + " is out of range");
      }
      soil.layers[i].*rows[r].field = values[i];
    }
  }
  for (std::size_t i = 1; i < count; ++i) {
    if (soil.layers[i].depth <= soil.layers[i - 1].depth)
      throw InputError(file.name, firstRow, "layer depths must increase");
  }
  if (soil.maxRootDepth <= 0) soil.maxRootDepth = soil.layers.back().depth;
  return soil;
}

}  // namespace swat
