#pragma once

#include <string>
#include <vector>

namespace zel::datagen {

// Writes every installed data file beneath outDir (bin/, soils/, plans/),
// reading the soil tables from tableDir. Returns the files written, relative
// to outDir; throws std::runtime_error when a table or a file fails.
std::vector<std::string> generateAll(const std::string& outDir, const std::string& tableDir);

// The per-series table of docs/soils.md (Markdown), from the soil tables.
std::vector<std::string> soilDocTable(const std::string& tableDir);

}  // namespace zel::datagen
