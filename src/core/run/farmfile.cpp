#include "core/run/farmfile.h"

#include <filesystem>
#include <vector>

#include "core/base/numeric.h"
#include "core/base/textfile.h"
#include "core/base/trim.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

std::optional<FarmFile> failed(std::string* error, const std::string& why) {
  if (error) *error = why;
  return std::nullopt;
}

// The plan's path as the farm file writes it: relative to the farm file's
// folder when it lies there or below, else as given.
std::string relativePlan(const std::string& farmPath, const std::string& plan) {
  std::error_code ec;
  const fs::path folder = fs::absolute(fs::path(farmPath), ec).parent_path();
  const fs::path target = fs::absolute(fs::path(plan), ec).lexically_normal();
  if (ec) return plan;
  const fs::path rel = target.lexically_relative(folder.lexically_normal());
  if (rel.empty() || *rel.begin() == "..") return target.string();
  return rel.generic_string();
}

std::string numberText(double v) {
  return plainNumber(v, 10);
}

}  // namespace

std::string resolveFarmPlan(const std::string& farmPath, const std::string& plan) {
  const fs::path p(plan);
  if (p.is_absolute()) return plan;
  return (fs::path(farmPath).parent_path() / p).lexically_normal().string();
}

std::optional<FarmFile> readFarmFile(const std::string& path, std::string* error) {
  auto lines = readTextLines(path, 10000);
  if (!lines) return failed(error, path + " cannot be read");
  FarmFile farm;
  farm.request.fields.clear();
  bool headed = false;
  for (std::size_t i = 0; i < lines->size(); ++i) {
    const std::string at = path + " line " + std::to_string(i + 1) + ": ";
    const std::string line(trimmed((*lines)[i]));
    if (line.empty() || line[0] == '#') continue;
    if (!headed) {
      const std::string heading(kFarmFileHeading);
      if (line.rfind(heading, 0) != 0)
        return failed(error, at + "not a farm file (it starts with \"" + heading + "1\")");
      const std::string version = line.substr(heading.size());
      if (!isNumeric(version) || toNumber(version) != kFarmFileVersion)
        return failed(error, at + "version " + version + " is not one this program reads (" +
                                 std::to_string(kFarmFileVersion) + ")");
      headed = true;
      continue;
    }
    const auto eq = line.find('=');
    if (eq == std::string::npos) return failed(error, at + "not \"key = value\"");
    const std::string key(trimmed(std::string_view(line).substr(0, eq)));
    const std::string value(trimmed(std::string_view(line).substr(eq + 1)));
    auto number = [&](double& out, double low) -> bool {
      if (!isNumeric(value) || toNumber(value) < low) return false;
      out = toNumber(value);
      return true;
    };
    FarmRequest& r = farm.request;
    if (key == "farm") {
      farm.farm = value;
    } else if (key == "preparer") {
      farm.preparer = value;
    } else if (key == "litter tons") {
      if (!number(r.litterTons, 0))
        return failed(error, at + "litter tons must be a number of 0 or more");
    } else if (key == "litter N per ton") {
      if (!number(r.perTon.nitrogen, 0))
        return failed(error, at + "litter N per ton must be a number of 0 or more");
    } else if (key == "litter P2O5 per ton") {
      if (!number(r.perTon.p2o5, 0) || r.perTon.p2o5 <= 0)
        return failed(error, at + "litter P2O5 per ton must be a number above 0");
    } else if (key == "litter month") {
      if (value == "plan") {
        r.month = 0;
      } else {
        double m = 0;
        if (!number(m, 1) || m > 12 || m != static_cast<int>(m))
          return failed(error, at + "litter month must be 1 to 12 or \"plan\"");
        r.month = static_cast<int>(m);
      }
    } else if (key == "field") {
      if (value.empty()) return failed(error, at + "the field names no plan file");
      r.fields.push_back({value, resolveFarmPlan(path, value), ""});
    } else if (key == "allocation") {
      if (r.fields.empty() || !r.fields.back().allocation.empty())
        return failed(error, at + "an allocation belongs after its field's line");
      if (!isNumeric(value) || toNumber(value) <= 0 || toNumber(value) > 1000)
        return failed(error, at + "the allocation must be a number above 0 and at most 1000");
      r.fields.back().allocation = value;
    } else {
      return failed(error, at + "unknown key \"" + key + "\"");
    }
  }
  if (!headed) return failed(error, path + ": not a farm file (it is empty)");
  for (const FarmField& f : farm.request.fields)
    if (f.allocation.empty())
      return failed(error, path + ": the field " + f.plan + " has no allocation");
  return farm;
}

bool writeFarmFile(const std::string& path, const FarmFile& farm, std::string* error) {
  const FarmRequest& r = farm.request;
  std::vector<std::string> lines = {
      kFarmFileHeading + std::to_string(kFarmFileVersion),
      "# Fields name their plan files relative to this file's folder.",
      "farm = " + farm.farm,
      "preparer = " + farm.preparer,
      "litter tons = " + numberText(r.litterTons),
      "litter N per ton = " + numberText(r.perTon.nitrogen),
      "litter P2O5 per ton = " + numberText(r.perTon.p2o5),
      "litter month = " + (r.month > 0 ? std::to_string(r.month) : std::string("plan")),
  };
  for (const FarmField& f : r.fields) {
    lines.push_back("field = " + relativePlan(path, f.path.empty() ? f.plan : f.path));
    lines.push_back("allocation = " + f.allocation);
  }
  return writeTextFileAtomic(path, lines, error);
}

}  // namespace zel
