#include "management.h"

#include <cmath>

#include "inputerror.h"
#include "textinput.h"

namespace swat {

namespace {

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

Operation readOperation(const InputFile& file, int n) {
  Operation op;
  op.line = n;
  op.month = wholeAt(file, n, 1, 4, "month", 1, 12);
  op.day = wholeAt(file, n, 5, 8, "day", 1, 31);
  op.code = wholeAt(file, n, 17, 20, "operation code", 0, 99);
  switch (op.code) {
    case kPlant:
      op.heatUnits = amountAt(file, n, 21, 28, "heat units", 1, 1e5);
      op.plantCode = wholeAt(file, n, 29, 32, "plant code", 1, 9999);
      if (!trimmed(columns(file.line(n), 67, 72)).empty())
        op.cnop = amountAt(file, n, 67, 72, "curve number", 0, 99.9);
      break;
    case kFertilise:
      op.surfaceFraction = amountAt(file, n, 21, 28, "fraction in the top 10 mm", 0, 1);
      op.fertCode = wholeAt(file, n, 29, 32, "fertiliser code", 1, 9999);
      op.amount = amountAt(file, n, 33, 40, "fertiliser amount [kg/ha]", 0, 1e5);
      break;
    case kTill:
      op.tillCode = wholeAt(file, n, 29, 32, "tillage code", 1, 9999);
      break;
    case kHarvest:
      op.harvestIndex = amountAt(file, n, 21, 28, "harvested share", 0, 1);
      op.harvestEfficiency = amountAt(file, n, 33, 40, "harvest efficiency", 0, 1);
      break;
    case kGraze:
      op.eaten = amountAt(file, n, 21, 28, "biomass eaten [kg/ha/day]", 0, 1e5);
      op.grazingDays = wholeAt(file, n, 29, 32, "days grazed", 0, 366);
      op.trampled = amountAt(file, n, 33, 40, "biomass trampled [kg/ha/day]", 0, 1e5);
      op.manure = amountAt(file, n, 49, 56, "manure [kg/ha/day]", 0, 1e5);
      op.manureCode =
          op.manure > 0 ? wholeAt(file, n, 57, 60, "manure fertiliser code", 1, 9999) : 0;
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
  // Line 2: eleven fields of widths 1, 3, 4, 4 and seven times 8.
  m.minBiomass = amountAt(file, 2, 37, 44, "minimum biomass for grazing [kg/ha]", 0, 1e6);
  m.cn2 = numberAt(file, 2, 53, 60, "curve number CN2");
  if (m.cn2 < 1 || m.cn2 > 99.9)
    throw InputError(file.name, 2, "curve number CN2 must lie from 1 to 99.9");
  for (int n = 3; n <= file.count(); ++n) {
    if (trimmed(file.line(n)).empty()) continue;
    m.ops.push_back(readOperation(file, n));
  }
  return m;
}

}  // namespace swat
