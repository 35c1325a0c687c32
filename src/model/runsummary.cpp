#include "model/runsummary.h"

#include <cmath>

#include "model/format.h"
#include "model/groundwater.h"
#include "model/units.h"

namespace swat {

namespace {

using Lines = std::vector<std::string>;

const char* const kMonthNames[13] = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

void header(Lines& out, const Inputs& in, const Simulation& sim) {
  out.push_back(" SWAT2000 field model (ZEL Calculator): run summary");
  out.push_back(" " + in.control.title);
  out.push_back("");
  out.push_back(
      fmt(" Simulation period      : %d years from %d (days %d to %s)", in.control.years,
          in.control.firstYear, in.control.firstDay,
          in.control.lastDay > 0 ? std::to_string(in.control.lastDay).c_str() : "end of year"));
  out.push_back(fmt(" Years reported         : %zu", sim.years.size()));
  out.push_back(fmt(" Weather gauge          : latitude %.2f, elevation %.0f m, %zu days",
                    in.weather.latitude, in.weather.elevation, in.weather.days.size()));
  out.push_back(fmt(" Field area             : %.2f ha (%.4f of %.3f km2)", sim.areaHa,
                    in.hru.fraction, in.basin.areaKm2));
  out.push_back(fmt(" Slope, slope length    : %.4f m/m, %.2f m (LS factor %.3f)", in.hru.slope,
                    in.hru.slopeLength, sim.lsFactor));
  out.push_back(fmt(" Overland flow n        : %.3f; time of concentration %.3f h", in.hru.manningN,
                    sim.tconc));
  out.push_back(fmt(" Soil                   : %s, hydrologic group %s, %zu layers to %.0f mm",
                    in.soil.name.c_str(), in.soil.hydroGroup.c_str(), in.soil.layers.size(),
                    sim.profileDepth));
  out.push_back(
      fmt(" Profile water [mm]     : field capacity %.1f, saturation %.1f (above wilting point)",
          sim.fieldCapacity, sim.saturation));
  out.push_back(
      fmt(" Curve numbers          : CN2 %.2f as given, %.2f for the slope; CN1 %.2f, CN3 %.2f",
          in.management.cn2, sim.cn2, sim.cn1, sim.cn3));
  out.push_back(fmt(" Plant                  : %s; minimum biomass for grazing %.1f kg/ha",
                    sim.plantName.c_str(), in.management.minBiomass));
  out.push_back(fmt(" Operations scheduled   : %zu a year", in.management.ops.size()));
  out.push_back("");
}

void basinEcho(Lines& out, const BasinParams& b) {
  out.push_back(" Basin parameters");
  struct Item {
    const char* name;
    double value;
    const char* text;
  };
  const Item items[] = {
      {"SFTMP", b.sftmp, "snowfall temperature [C]"},
      {"SMTMP", b.smtmp, "snow melt base temperature [C]"},
      {"SMFMX", b.smfmx, "melt factor on June 21 [mm/C/day]"},
      {"SMFMN", b.smfmn, "melt factor on December 21 [mm/C/day]"},
      {"TIMP", b.timp, "snow pack temperature lag factor"},
      {"ESCO", b.esco, "soil evaporation compensation factor"},
      {"EPCO", b.epco, "plant uptake compensation factor"},
      {"FFCB", b.ffcb, "initial soil water, share of field capacity (0 = at field capacity)"},
      {"USLE_P", b.usleP, "support practice factor"},
      {"RCN", b.rcn, "nitrogen in rain [mg/l]"},
      {"CMN", b.cmn, "humus mineralisation rate"},
      {"N_UPDIS", b.nUpdis, "nitrogen uptake distribution"},
      {"P_UPDIS", b.pUpdis, "phosphorus uptake distribution"},
      {"NPERCO", b.nperco, "nitrogen percolation coefficient"},
      {"PPERCO", b.pperco, "phosphorus percolation coefficient [m3/Mg]"},
      {"PHOSKD", b.phoskd, "phosphorus soil partitioning coefficient [m3/Mg]"},
      {"PSP", b.psp, "phosphorus availability index"},
      {"RSDCO", b.rsdco, "residue decomposition coefficient"},
      {"ERORGP", b.erorgp, "enrichment ratio (0 = from the sediment concentration)"},
  };
  for (const Item& i : items) out.push_back(fmt("   %-8s %12.5f   %s", i.name, i.value, i.text));
  out.push_back("");
  out.push_back(" Groundwater parameters (the model's defaults)");
  out.push_back(
      fmt("   GW_DELAY %12.5f   delay from the soil profile to the aquifer [days]", kGwDelayDays));
  out.push_back(fmt("   ALPHA_BF %12.5f   baseflow recession constant [1/day]", kAlphaBf));
  out.push_back(fmt("   RCHRG_DP %12.5f   share of recharge to the deep aquifer", kDeepShare));
  out.push_back(fmt(
      "   GW_REVAP %12.5f   revap coefficient; revap from %.1f mm, baseflow from %.1f mm stored",
      kRevapCoef, kRevapThreshold, kBaseflowThreshold));
  out.push_back("");
}

const Col kHydroCols[] = {PRECIP, SNOFALL, SNOMELT, PET, ET, SW, SURQ, LATQ, PERC, GW_Q, WYLD};
const Col kLossCols[] = {SYLD, SOLP, SEDP, ORGP, ORGN, NSURQ, BIOM, YLD};

std::string tableHeading(const char* first) {
  std::string s = padRight(first, 7);
  for (Col c : kHydroCols) s += padLeft(kColumns[c].heading, 10);
  for (Col c : kLossCols) s += padLeft(kColumns[c].heading, 11);
  s += padLeft("TOT_Pkg/ha", 11);
  return s;
}

std::string tableRow(const std::string& label, const Values& v) {
  std::string s = padRight(label, 7);
  for (Col c : kHydroCols) s += field10(v[c]);
  for (Col c : kLossCols) s += " " + field10(v[c]);
  s += " " + field10(v[SOLP] + v[SEDP] + v[ORGP]);
  return s;
}

void yearTables(Lines& out, const Simulation& sim) {
  std::size_t m = 0;
  for (std::size_t y = 0; y < sim.years.size(); ++y) {
    const PeriodRecord& year = sim.years[y];
    const YearStorage& st = sim.storage[y];
    out.push_back(fmt(" Year %d: monthly values", year.year));
    out.push_back(tableHeading(" Month"));
    for (; m < sim.months.size() && sim.months[m].year == year.year; ++m)
      out.push_back(
          tableRow(std::string("   ") + kMonthNames[sim.months[m].month], sim.months[m].values));
    out.push_back(tableRow("  Year", year.values));
    const Values& v = year.values;
    double change = (st.soilWaterEnd - st.soilWaterStart) + (st.snowEnd - st.snowStart);
    double closing = v[PRECIP] - v[ET] - v[SURQ] - v[PERC] - v[LATQ] - change;
    out.push_back(
        fmt("  Water balance %d [mm]: precipitation %.1f = ET %.1f + runoff %.1f + percolation %.1f"
            " + lateral flow %.1f + storage change %.1f (soil %.1f, snow %.1f); difference %.3f",
            year.year, v[PRECIP], v[ET], v[SURQ], v[PERC], v[LATQ], change,
            st.soilWaterEnd - st.soilWaterStart, st.snowEnd - st.snowStart, closing));
    out.push_back(
        fmt("  Groundwater %d [mm]: recharge %.1f, to the deep aquifer %.1f, revap %.1f, flow %.1f;"
            " stored at year end: shallow %.1f, deep %.1f",
            year.year, v[GW_RCHG], v[DA_RCHG], v[REVAP], v[GW_Q], v[SA_ST], v[DA_ST]));
    out.push_back(
        fmt("  Sediment %d [t/ha]: yield %.3f (USLE soil loss %.3f)", year.year, v[SYLD], v[USLE]));
    out.push_back(fmt(
        "  Phosphorus %d [kg/ha]: applied %.3f, by grazing %.3f, uptake %.3f; lost soluble %.3f,"
        " sediment mineral %.3f, organic %.3f, total %.3f",
        year.year, v[P_APP], v[PGRZ], v[PUP], v[SOLP], v[SEDP], v[ORGP],
        v[SOLP] + v[SEDP] + v[ORGP]));
    out.push_back(
        fmt("  Nitrogen %d [kg/ha]: applied %.3f, by grazing %.3f, rain %.3f, uptake %.3f,"
            " denitrified %.3f; lost nitrate %.3f in runoff, %.3f leached, organic %.3f",
            year.year, v[N_APP], v[NGRZ], v[NRAIN], v[NUP], v[DNIT], v[NSURQ], v[NO3L], v[ORGN]));
    out.push_back(
        fmt("  Plant %d: harvested %.3f t/ha, biomass at year end %.3f t/ha, leaf area %.2f;"
            " stress days water %.1f, temperature %.1f, N %.1f, P %.1f",
            year.year, v[YLD], v[BIOM], v[LAI], v[W_STRS], v[TMP_STRS], v[N_STRS], v[P_STRS]));
    out.push_back("");
  }
}

void annualTable(Lines& out, const Simulation& sim) {
  out.push_back(" Annual values");
  out.push_back(tableHeading(" Year"));
  for (const PeriodRecord& y : sim.years) out.push_back(tableRow(fmt("  %d", y.year), y.values));
  out.push_back(tableRow("  Mean", sim.average));
  out.push_back("");
}

void monthlyMeans(Lines& out, const Simulation& sim) {
  out.push_back(" Average monthly values");
  out.push_back(tableHeading(" Month"));
  for (int month = 1; month <= 12; ++month) {
    Values mean{};
    int count = 0;
    for (const PeriodRecord& r : sim.months) {
      if (r.month != month) continue;
      for (int c = 0; c < kColumnCount; ++c) mean[c] += r.values[c];
      ++count;
    }
    if (count > 0) {
      for (double& x : mean) x /= count;
    }
    out.push_back(tableRow(std::string("   ") + kMonthNames[month], mean));
  }
  out.push_back("");
}

void balances(Lines& out, const Simulation& sim) {
  const Values& a = sim.average;
  double years = static_cast<double>(sim.years.size());
  double change = 0;
  for (const YearStorage& s : sim.storage)
    change += (s.soilWaterEnd - s.soilWaterStart) + (s.snowEnd - s.snowStart);
  if (years > 0) change /= years;
  out.push_back(" Average annual water balance [mm]");
  out.push_back(fmt("   Precipitation          %10.2f", a[PRECIP]));
  out.push_back(fmt("   of it snowfall         %10.2f   snow melt %10.2f", a[SNOFALL], a[SNOMELT]));
  out.push_back(fmt("   Potential ET           %10.2f", a[PET]));
  out.push_back(fmt("   Evapotranspiration     %10.2f", a[ET]));
  out.push_back(fmt("   Surface runoff         %10.2f   (%.1f %% of precipitation)", a[SURQ],
                    a[PRECIP] > 0 ? 100 * a[SURQ] / a[PRECIP] : 0.0));
  out.push_back(fmt("   Lateral flow           %10.2f", a[LATQ]));
  out.push_back(fmt("   Percolation            %10.2f", a[PERC]));
  out.push_back(fmt("   Storage change         %10.2f   (soil water and snow)", change));
  out.push_back(fmt("   Difference             %10.3f",
                    a[PRECIP] - a[ET] - a[SURQ] - a[LATQ] - a[PERC] - change));
  out.push_back(fmt("   Groundwater recharge   %10.2f   deep %10.2f   revap %10.2f", a[GW_RCHG],
                    a[DA_RCHG], a[REVAP]));
  out.push_back(fmt("   Groundwater flow       %10.2f   water yield %10.2f", a[GW_Q], a[WYLD]));
  out.push_back("");
  out.push_back(" Average annual phosphorus [kg/ha]");
  out.push_back(
      fmt("   Applied in fertiliser  %10.3f   by grazing animals %10.3f", a[P_APP], a[PGRZ]));
  out.push_back(fmt("   Plant uptake           %10.3f", a[PUP]));
  out.push_back(fmt("   Mineralised: fresh     %10.3f   humic %10.3f", a[F_MP], a[AO_LP]));
  out.push_back(
      fmt("   Labile to active       %10.3f   active to stable %10.3f", a[L_AP], a[A_SP]));
  out.push_back(fmt("   Soluble P in runoff    %10.3f", a[SOLP]));
  out.push_back(fmt("   Sediment mineral P     %10.3f   organic P %10.3f", a[SEDP], a[ORGP]));
  out.push_back(fmt("   Total P loss           %10.3f   (%.3f lb/acre)",
                    a[SOLP] + a[SEDP] + a[ORGP], kLbAcrePerKgHa * (a[SOLP] + a[SEDP] + a[ORGP])));
  out.push_back("");
  out.push_back(" Average annual nitrogen [kg/ha]");
  out.push_back(fmt("   Applied in fertiliser  %10.3f   by grazing animals %10.3f   in rain %10.3f",
                    a[N_APP], a[NGRZ], a[NRAIN]));
  out.push_back(fmt("   Plant uptake           %10.3f   denitrified %10.3f", a[NUP], a[DNIT]));
  out.push_back(fmt("   Mineralised: fresh     %10.3f   humic %10.3f", a[F_MN], a[A_MN]));
  out.push_back(
      fmt("   Nitrate: runoff        %10.3f   lateral %10.3f   leached %10.3f   groundwater %10.3f",
          a[NSURQ], a[NLATQ], a[NO3L], a[NO3GW]));
  out.push_back(fmt("   Organic N in sediment  %10.3f", a[ORGN]));
  out.push_back("");
  out.push_back(" Average annual plant growth");
  out.push_back(
      fmt("   Harvested yield [t/ha] %10.3f   biomass at year end [t/ha] %10.3f   leaf area %6.2f",
          a[YLD], a[BIOM], a[LAI]));
  out.push_back(
      fmt("   Stress days: water %6.1f   temperature %6.1f   nitrogen %6.1f   phosphorus %6.1f",
          a[W_STRS], a[TMP_STRS], a[N_STRS], a[P_STRS]));
  out.push_back("");
}

// One line of average annual values; the harvested yield ends in column 158.
void hruStatistics(Lines& out, const Inputs& in, const Simulation& sim) {
  const Values& a = sim.average;
  out.push_back(" HRU statistics (average annual values)");
  std::string heading = fmt("%5s%5s  %-4s  %-16s", "SUB", "HRU", "LULC", "SOIL");
  for (const char* name : {"AREAha", "CN2", "AWCmm", "USLE_LS", "PRECIPmm", "SURQmm", "LATQmm",
                           "GW_Qmm", "PERCmm", "ETmm", "PETmm", "SYLDt/ha", "SOLPkgh", "SEDPkgh"})
    heading += fmt("%8s", name);
  heading += fmt("%6s", "BIOMt");
  out.push_back(padRight(heading, 152) + fmt("%6s", "YLDth"));
  std::string line = fmt("%5d%5d  %-4s  %-16s", 1, 1, padRight(sim.plantName, 4).c_str(),
                         padRight(in.soil.name, 16).c_str());
  line +=
      fmt("%8.2f%8.2f%8.1f%8.3f", sim.areaHa, in.management.cn2, sim.fieldCapacity, sim.lsFactor);
  for (Col c : {PRECIP, SURQ, LATQ, GW_Q, PERC, ET, PET}) line += fmt("%8.1f", a[c]);
  line += fmt("%8.3f%8.3f%8.3f", a[SYLD], a[SOLP], a[SEDP] + a[ORGP]);
  line += fmt("%6.2f", a[BIOM]);
  // The yield's place is fixed whatever the widths before it came to.
  line = padRight(line, 152) + fmt("%6.1f", a[YLD]);
  out.push_back(line);
  out.push_back("");
}

void soilProfile(Lines& out, const Inputs& in) {
  out.push_back(" Soil profile");
  out.push_back(
      "   Layer  Depth mm  Bulk dens.  AWC mm/mm  Ksat mm/h  Org. C %   Clay %    Rock %  USLE K");
  for (std::size_t i = 0; i < in.soil.layers.size(); ++i) {
    const SoilLayerData& l = in.soil.layers[i];
    out.push_back(fmt("   %5zu %9.1f %11.2f %10.3f %10.2f %9.2f %8.1f %9.1f %7.3f", i + 1, l.depth,
                      l.bulkDensity, l.awc, l.ksat, l.carbon, l.clay, l.rock, l.usleK));
  }
  out.push_back("");
}

void schedule(Lines& out, const Inputs& in) {
  out.push_back(" Management schedule (every year)");
  for (const Operation& op : in.management.ops) {
    std::string what;
    switch (op.code) {
      case kPlant:
        what = fmt("plant/begin season: %s, %.0f heat units",
                   in.crops.at(op.plantCode).name.c_str(), op.heatUnits);
        break;
      case kFertilise:
        what = fmt("fertiliser %s: %.3f kg/ha, %.2f in the top 10 mm",
                   in.ferts.at(op.fertCode).name.c_str(), op.amount, op.surfaceFraction);
        break;
      case kTill:
        what = fmt("tillage %s", in.tills.at(op.tillCode).name.c_str());
        break;
      case kHarvest:
        what = fmt("hay cut: %.2f of the standing biomass, efficiency %.2f", op.harvestIndex,
                   op.harvestEfficiency);
        break;
      case kGraze:
        what = fmt("grazing %d days: eaten %.3f, trampled %.3f, manure %.3f kg/ha a day",
                   op.grazingDays, op.eaten, op.trampled, op.manure);
        break;
      default:
        what = fmt("operation %d", op.code);
        break;
    }
    out.push_back(fmt("   %s %2d  %s", kMonthNames[op.month], op.day, what.c_str()));
  }
  out.push_back("");
}

}  // namespace

std::vector<std::string> runSummaryLines(const Inputs& in, const Simulation& sim) {
  Lines out;
  header(out, in, sim);
  basinEcho(out, in.basin);
  yearTables(out, sim);
  annualTable(out, sim);
  monthlyMeans(out, sim);
  balances(out, sim);
  hruStatistics(out, in, sim);
  soilProfile(out, in);
  schedule(out, in);
  out.push_back(" End of run");
  return out;
}

}  // namespace swat
