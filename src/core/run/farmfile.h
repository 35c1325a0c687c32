#pragma once

#include <optional>
#include <string>

#include "core/run/farm.h"

namespace zel {

// A farm file (docs/farm.md): a versioned text of "key = value" lines that
// names the farm, its preparer, the litter and its analysis, and each field's
// plan file (relative to the farm file's folder unless absolute) with its
// allocation. Written CR LF, Windows-1252, as every file the program defines.
struct FarmFile {
  std::string farm;      // the farm's name
  std::string preparer;  // who prepared the plan
  FarmRequest request;   // fields' plan as written, path resolved on reading
};

inline constexpr int kFarmFileVersion = 1;
inline constexpr const char* kFarmFileHeading = "ZEL Calculator farm file, version ";

// Reads a farm file; nothing, with *error naming the line, when it cannot be
// read or is not a farm file of a version this program knows.
std::optional<FarmFile> readFarmFile(const std::string& path, std::string* error);

// Writes the farm file atomically; the fields' plans are written relative to
// the farm file's folder where they lie below it. False, with *error, on failure.
bool writeFarmFile(const std::string& path, const FarmFile& farm, std::string* error);

// A plan named in a farm file at farmPath, as a path to read.
std::string resolveFarmPlan(const std::string& farmPath, const std::string& plan);

}  // namespace zel
