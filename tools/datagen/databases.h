#pragma once

#include <string>
#include <vector>

namespace zel::datagen {

// The model's own databases, in the published layouts: the plants, fertilisers
// and tillage that the management file names (plants 38, 40, 98; fertilisers
// 1, 2, 45, 55, 56; tillage 79).
std::vector<std::string> cropLines();
std::vector<std::string> fertLines();
std::vector<std::string> tillLines();

// Record 98: the per-field mean of a warm-season and a cool-season record
// (five lines each, the published layout).
std::vector<std::string> mixedPastureRecord(const std::vector<std::string>& warm,
                                            const std::vector<std::string>& cool);

}  // namespace zel::datagen
