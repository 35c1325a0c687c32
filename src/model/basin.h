#pragma once

#include <string>

namespace swat {

// Basin-wide parameters of "Basins.BSN", with the published defaults for names
// the file does not carry.
struct BasinParams {
  double areaKm2 = 0.162;  // line 2: area of the watershed
  // Snow
  double sftmp = 1.0, smtmp = 0.5, smfmx = 4.5, smfmn = 4.5, timp = 1.0;
  double snocovmx = 1.0;
  // Evaporation and soil water
  double esco = 0.95, epco = 1.0, evlai = 3.0, ffcb = 0.0;
  // Runoff and sediment
  double surlag = 4.0, adjPkr = 0.0, prf = 1.0, spcon = 0.0001, spexp = 1.0;
  double usleP = 1.0;
  // Nutrients
  double rcn = 1.0, cmn = 0.0003, nUpdis = 20.0, pUpdis = 20.0, nperco = 0.2;
  double pperco = 10.0, phoskd = 175.0, psp = 0.4, rsdco = 0.05;
  double erorgp = 0.0;  // enrichment ratio; 0 = from the sediment concentration
  double biomix = 0.2;  // biological mixing efficiency at the end of each year (BIOMIX)
};

BasinParams readBasin(const std::string& folder);

}  // namespace swat
