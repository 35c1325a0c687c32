#pragma once

#include <map>
#include <string>

#include "model/basin.h"
#include "model/control.h"
#include "model/databases.h"
#include "model/fieldfiles.h"
#include "model/management.h"
#include "model/soilfile.h"
#include "model/weather.h"

namespace swat {

// Everything one run reads from its folder.
struct Inputs {
  Control control;
  Weather weather;
  BasinParams basin;
  SoilProfile soil;
  HruData hru;
  ChemData chem;
  Management management;
  std::map<int, CropRecord> crops;
  std::map<int, FertRecord> ferts;
  std::map<int, TillRecord> tills;
};

// Reads every input file and checks that the schedule's plant, fertiliser and
// tillage codes are in the databases. Throws InputError.
Inputs readInputs(const std::string& folder);

}  // namespace swat
