#include "basins.h"

#include <cstdio>

namespace zel::datagen {

const std::vector<Calibration>& calibrations() {
  static const std::vector<Calibration> kSets = {
      {"Zuzar.BSN", "Basin data .bsn file, calibration Zuzar (lake basin pastures)"},
      {"SWAT.BSN", "Basin data .bsn file, calibration SWAT Default (published defaults)"},
      {"ZEL.BSN", "Basin data .bsn file, calibration ZEL Default (litter-amended pasture)"},
      {"Illinois.BSN", "Basin data .bsn file, calibration Illinois (loess, sediment-bound P)"},
  };
  return kSets;
}

// Values in the order Zuzar, SWAT Default, ZEL Default, Illinois. The SWAT
// column holds the published defaults; docs/calibrations.md gives the reasons
// for every value that differs from it.
const std::vector<BasinParameter>& basinParameters() {
  static const std::vector<BasinParameter> kParams = {
      {"", "Water Balance:", {}},
      {"SFTMP", "Snowfall temperature [\u00BAC]", {"1.000", "1.000", "1.000", "1.000"}},
      {"SMTMP", "Snow melt base temperature [\u00BAC]", {"0.500", "0.500", "0.500", "0.500"}},
      {"SMFMX",
       "Melt factor for snow on June 21 [mm H2O/\u00BAC-day]",
       {"4.500", "4.500", "4.500", "4.500"}},
      {"SMFMN",
       "Melt factor for snow on December 21 [mm H2O/\u00BAC-day]",
       {"4.500", "4.500", "4.500", "4.500"}},
      {"TIMP", "Snow pack temperature lag factor", {"1.000", "1.000", "1.000", "1.000"}},
      {"SNOCOVMX",
       "Minimum snow water content that corresponds to 100% snow cover [mm]",
       {"1.000", "1.000", "1.000", "1.000"}},
      {"SNO50COV",
       "Fraction of snow volume represented by SNOCOVMX that corresponds to 50% snow cover",
       {"0.500", "0.500", "0.500", "0.500"}},
      {"IPET", "PET method: 0=priest-t, 1=pen-m, 2=har, 3=read into model", {"2", "2", "2", "2"}},
      {"ESCO", "soil evaporation compensation factor", {"0.950", "0.950", "0.950", "0.950"}},
      {"EPCO", "plant water uptake compensation factor", {"1.000", "1.000", "1.000", "1.000"}},
      {"EVLAI",
       "Leaf area index at which no evaporation occurs from water surface [m2/m2]",
       {"3.000", "3.000", "3.000", "3.000"}},
      {"FFCB",
       "Initial soil water storage expressed as a fraction of field capacity water content",
       {"0.000", "0.000", "0.000", "0.000"}},
      {"", "Surface Runoff:", {}},
      {"IEVENT", "rainfall/runoff code: 0=daily rainfall/CN", {"0", "0", "0", "0"}},
      {"ICRK", "crack flow code: 1=model crack flow in soil", {"0", "0", "0", "0"}},
      {"SURLAG", "Surface runoff lag time [days]", {"4.000", "4.000", "4.000", "4.000"}},
      {"ADJ_PKR",
       "Peak rate adjustment factor for sediment routing in the subbasin (tributary channels)",
       {"1.000", "0.000", "1.000", "1.000"}},
      {"PRF",
       "Peak rate adjustment factor for sediment routing in the main channel",
       {"1", "1", "1", "1"}},
      {"SPCON",
       "Linear parameter for calculating the maximum amount of sediment that can be "
       "reentrained during channel sediment routing",
       {"0.0005", "0.0001", "0.0001", "0.0010"}},
      {"SPEXP",
       "Exponent parameter for calculating sediment reentrained in channel sediment routing",
       {"1.200", "1.000", "1.000", "1.500"}},
      {"", "Nutrient Cycling:", {}},
      {"RCN",
       "Concentration of nitrogen in rainfall [mg N/l]",
       {"1.000", "1.000", "1.000", "1.000"}},
      {"CMN",
       "Rate factor for humus mineralization of active organic nitrogen",
       {"0.00030", "0.00030", "0.00030", "0.00030"}},
      {"N_UPDIS",
       "Nitrogen uptake distribution parameter",
       {"20.000", "20.000", "20.000", "20.000"}},
      {"P_UPDIS",
       "Phosphorus uptake distribution parameter",
       {"20.000", "20.000", "20.000", "20.000"}},
      {"NPERCO", "Nitrogen percolation coefficient", {"0.200", "0.200", "0.200", "0.200"}},
      {"PPERCO", "Phosphorus percolation coefficient", {"13.000", "10.000", "12.000", "10.500"}},
      {"PHOSKD",
       "Phosphorus soil partitioning coefficient",
       {"120.000", "175.000", "140.000", "200.000"}},
      {"PSP", "Phosphorus sorption coefficient", {"0.500", "0.400", "0.450", "0.300"}},
      {"RSDCO", "Residue decomposition coefficient", {"0.050", "0.050", "0.050", "0.050"}},
      {"", "Field Sediment:", {}},
      {"ERORGP",
       "Enrichment ratio for sediment-attached P (0 = computed from sediment concentration)",
       {"2.000", "0.000", "1.500", "3.000"}},
      {"USLE_P", "USLE support practice factor", {"1.000", "1.000", "1.000", "1.000"}},
  };
  return kParams;
}

std::vector<std::string> basinLines(std::size_t i) {
  std::vector<std::string> lines = {
      calibrations()[i].title,
      "           0.162    | Modified : Area of the watershed [km2])",
  };
  char buf[256];
  for (const auto& p : basinParameters()) {
    if (p.name.empty()) {
      lines.push_back(p.description);
      continue;
    }
    std::snprintf(buf, sizeof buf, "%16s    | %s : %s", p.values[i].c_str(), p.name.c_str(),
                  p.description.c_str());
    lines.push_back(buf);
  }
  return lines;
}

}  // namespace zel::datagen
