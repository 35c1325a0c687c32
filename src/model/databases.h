#pragma once

#include <map>
#include <string>

namespace swat {

// One plant of "crop.dat" (five lines a plant).
struct CropRecord {
  int code = 0;
  std::string name;
  int landCoverClass = 0;  // 6 = perennial
  double rue = 0;          // radiation-use efficiency, (kg/ha)/(MJ/m2)
  double harvestIndex = 0;
  double maxLai = 0;
  double frgrw1 = 0, laimx1 = 0, frgrw2 = 0, laimx2 = 0;  // leaf-area curve points
  double dlai = 0;          // share of the season when leaf area starts to decline
  double maxHeight = 0;     // m
  double maxRootDepth = 0;  // m
  double topt = 0, tbase = 0;
  double cnyld = 0, cpyld = 0;  // N and P share of the yield
  double bn1 = 0, bn2 = 0, bn3 = 0, bp1 = 0, bp2 = 0, bp3 = 0;
  double wsyf = 0;
  double usleCmin = 0;
  double extinction = 0.65;
  double dieOff = 0.1;  // share of the biomass that dies back at dormancy
  double laiMin = 0;    // leaf area kept through dormancy

  // Perennial grasses (land cover class 6) and shrubs (7) keep their sod from
  // year to year.
  bool perennial() const { return landCoverClass == 6 || landCoverClass == 7; }
};

// One fertiliser of "fert.dat": fractions of the applied mass.
struct FertRecord {
  int code = 0;
  std::string name;
  double mineralN = 0, mineralP = 0, organicN = 0, organicP = 0, ammoniumShare = 0;
};

// One implement of "till.dat".
struct TillRecord {
  int code = 0;
  std::string name;
  double mixing = 0;  // mixing efficiency
  double depth = 0;   // mm
};

std::map<int, CropRecord> readCrops(const std::string& folder);
std::map<int, FertRecord> readFerts(const std::string& folder);
std::map<int, TillRecord> readTills(const std::string& folder);

}  // namespace swat
