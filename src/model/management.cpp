#include "model/management.h"

#include <cmath>

#include "core/base/mgtlayout.h"
#include "model/inputerror.h"
#include "model/textinput.h"

namespace swat {

namespace {

namespace mgt = zel::mgt;

std::size_t first(mgt::Columns c) {
  return static_cast<std::size_t>(c.first);
}
std::size_t last(mgt::Columns c) {
  return static_cast<std::size_t>(c.last);
}

int wholeAt(const InputFile& file, int n, std::size_t first, std::size_t last,
            const std::string& what, int low, int high) {
  double v = numberAt(file, n, first, last, what);
  if (v != std::floor(v) || v < low || v > high) {
    throw InputError(file.name, n,
                     what + " in columns " + std::to_string(first) + "-" + std::to_string(last) +
                         " must be a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high));
  }
  return static_cast<int>(v);
}

double amountAt(const InputFile& file, int n, std::size_t first, std::size_t last,
                const std::string& what, double low, double high) {
  double v = numberAt(file, n, first, last, what);
  if (v < low || v > high) {
    throw InputError(file.name, n,
                     what + " in columns " + std::to_string(first) + "-" + std::to_string(last) +
                         " is out of range");
  }
  return v;
}

int wholeAt(const InputFile& file, int n, mgt::Columns c, const std::string& what, int low,
            int high) {
  return wholeAt(file, n, first(c), last(c), what, low, high);
}

double amountAt(const InputFile& file, int n, mgt::Columns c, const std::string& what, double low,
                double high) {
  return amountAt(file, n, first(c), last(c), what, low, high);
}

Operation readOperation(const InputFile& file, int n) {
  Operation op;
  op.line = n;
  op.month = wholeAt(file, n, mgt::kMonth, "month", 1, 12);
  op.day = wholeAt(file, n, mgt::kDay, "day", 1, 31);
  op.code = wholeAt(file, n, mgt::kOpCode, "operation code", 0, 99);
  switch (op.code) {
    case kPlant:
      op.heatUnits = amountAt(file, n, mgt::kHeatUnits, "heat units", 1, 1e5);
      op.plantCode = wholeAt(file, n, mgt::kPlantCode, "plant code", 1, 9999);
      if (!trimmed(
               columns(file.line(n), first(mgt::kPlantCurveNumber), last(mgt::kPlantCurveNumber)))
               .empty())
        op.cnop = amountAt(file, n, mgt::kPlantCurveNumber, "curve number", 0, 99.9);
      break;
    case kFertilise:
      op.surfaceFraction = amountAt(file, n, mgt::kSurfaceShare, "fraction in the top 10 mm", 0, 1);
      op.fertCode = wholeAt(file, n, mgt::kFertCode, "fertiliser code", 1, 9999);
      op.amount = amountAt(file, n, mgt::kFertAmount, "fertiliser amount [kg/ha]", 0, 1e5);
      break;
    case kTill:
      op.tillCode = wholeAt(file, n, mgt::kTillCode, "tillage code", 1, 9999);
      break;
    case kHarvest:
      op.harvestIndex = amountAt(file, n, mgt::kHarvestIndex, "harvested share", 0, 1);
      op.harvestEfficiency = amountAt(file, n, mgt::kHarvestEfficiency, "harvest efficiency", 0, 1);
      break;
    case kGraze:
      op.eaten = amountAt(file, n, mgt::kEaten, "biomass eaten [kg/ha/day]", 0, 1e5);
      op.grazingDays = wholeAt(file, n, mgt::kGrazingDays, "days grazed", 0, 366);
      op.trampled = amountAt(file, n, mgt::kTrampled, "biomass trampled [kg/ha/day]", 0, 1e5);
      op.manure = amountAt(file, n, mgt::kManure, "manure [kg/ha/day]", 0, 1e5);
      op.manureCode =
          op.manure > 0 ? wholeAt(file, n, mgt::kManureCode, "manure fertiliser code", 1, 9999) : 0;
      break;
    default:
      throw InputError(file.name, n, "unknown operation code " + std::to_string(op.code));
  }
  return op;
}

}  // namespace

Management readManagement(const std::string& folder) {
  InputFile file = readInputFile(folder, "000010001.mgt");
  Management m;
  // Line 2: eleven fields (the layout).
  m.minBiomass = amountAt(file, 2, mgt::kMinBiomass, "minimum biomass for grazing [kg/ha]", 0, 1e6);
  m.cn2 = numberAt(file, 2, first(mgt::kCn2), last(mgt::kCn2), "curve number CN2");
  if (m.cn2 < 1 || m.cn2 > 99.9)
    throw InputError(file.name, 2, "curve number CN2 must lie from 1 to 99.9");
  for (int n = 3; n <= file.count(); ++n) {
    if (trimmed(file.line(n)).empty()) continue;
    m.ops.push_back(readOperation(file, n));
  }
  return m;
}

}  // namespace swat
