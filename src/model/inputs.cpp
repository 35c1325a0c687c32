#include "model/inputs.h"

#include "model/inputerror.h"

namespace swat {

namespace {

template <typename Record>
void requireCode(const std::map<int, Record>& table, int code, const Operation& op,
                 const char* what, const char* database) {
  if (table.count(code) == 0) {
    throw InputError("000010001.mgt", op.line,
                     std::string(what) + " " + std::to_string(code) + " is not in " + database);
  }
}

}  // namespace

Inputs readInputs(const std::string& folder) {
  Inputs in;
  in.control = readControl(folder);
  in.basin = readBasin(folder);
  in.soil = readSoil(folder);
  in.hru = readHru(folder);
  in.chem = readChem(folder);
  in.management = readManagement(folder);
  in.crops = readCrops(folder);
  in.ferts = readFerts(folder);
  in.tills = readTills(folder);
  for (const Operation& op : in.management.ops) {
    switch (op.code) {
      case kPlant:
        requireCode(in.crops, op.plantCode, op, "plant code", "crop.dat");
        break;
      case kFertilise:
        requireCode(in.ferts, op.fertCode, op, "fertiliser code", "fert.dat");
        break;
      case kTill:
        requireCode(in.tills, op.tillCode, op, "tillage code", "till.dat");
        break;
      case kGraze:
        if (op.manure > 0)
          requireCode(in.ferts, op.manureCode, op, "manure fertiliser code", "fert.dat");
        break;
      default:
        break;
    }
  }
  // The weather last: the longest file, read only when the rest is sound.
  in.weather = readWeather(folder, in.control);
  return in;
}

}  // namespace swat
