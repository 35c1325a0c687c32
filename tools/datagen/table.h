#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zel::datagen {

// Rows of a "|"-separated table file; lines starting with "#" and empty lines
// are skipped. Nothing when the file cannot be read.
std::optional<std::vector<std::vector<std::string>>> readTable(const std::string& path);

// A number column; throws std::runtime_error naming the text when it is not one.
double number(const std::string& text);

}  // namespace zel::datagen
