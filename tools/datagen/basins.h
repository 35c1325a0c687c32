#pragma once

#include <string>
#include <vector>

namespace zel::datagen {

// The four phosphorus calibration sets, in the order of the options list.
struct Calibration {
  std::string file;   // Zuzar.BSN ...
  std::string title;  // line 1
};
const std::vector<Calibration>& calibrations();

// One parameter of the basin file (or, with an empty name, a heading line).
struct BasinParameter {
  std::string name;
  std::string description;
  std::vector<std::string> values;  // one text per calibration, same order
};
const std::vector<BasinParameter>& basinParameters();

// The basin file of calibration i (index into calibrations()).
std::vector<std::string> basinLines(std::size_t i);

}  // namespace zel::datagen
