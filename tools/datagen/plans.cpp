#include "plans.h"

namespace zel::datagen {

// Poultry litter is taken at about 60 lb N and 60 lb P2O5 per ton; docs/example-plans.md
// tells each plan's story.
const std::vector<ExamplePlan>& examplePlans() {
  static const std::vector<ExamplePlan> kPlans = [] {
    std::vector<ExamplePlan> v;

    ExamplePlan north;
    north.file = "north-pasture.zel";
    north.Owner = "Wendell and Ruth Harlow";
    north.planmaker = "M. Delgado, county conservation district";
    north.field = "North pasture, bermudagrass, rotational grazing";
    north.mydate = "03/02/2026";
    north.Area = "38.5";
    north.slope = "4";
    north.SL = "250";
    north.Soil = "BhB  DONIPHAN";
    north.Forage = "Warm";
    north.STP = "65";
    north.MINF = "1000";
    north.ALLP = "1.5";
    // Stocked to eat what the fertilised sward grows, so no uneaten forage piles up.
    north.months[3] = {0, "0.8", "60", "60", "", ""};  // April: 1 t/acre of litter
    north.months[4] = {0, "1", "", "", "", ""};
    north.months[5] = {0, "1", "", "", "50", ""};  // June: 50 lb N as ammonium nitrate
    north.months[6] = {0, "1", "", "", "", ""};
    north.months[7] = {0, "0.9", "", "", "", ""};
    north.months[8] = {0, "0.8", "", "", "", ""};
    north.months[9] = {0, "0.5", "", "", "", ""};
    north.YG = "4";
    north.E = "371250";
    north.N = "3978400";
    north.Datum = "UTM 83";
    v.push_back(north);

    ExamplePlan hay;
    hay.file = "hay-meadow.zel";
    hay.Owner = "Creekside Farms LLC";
    hay.planmaker = "M. Delgado, county conservation district";
    hay.field = "Bottom hay meadow, tall fescue, two cuttings";
    hay.mydate = "02/16/2026";
    hay.Area = "24";
    hay.slope = "2";
    hay.SL = "300";
    hay.Soil = "CaB  CAPTINA";
    hay.Forage = "Cool";
    hay.STP = "42";
    hay.MINF = "1200";
    hay.ALLP = "1";
    hay.months[1] = {0, "", "", "", "60", ""};    // February: 60 lb N before green-up
    hay.months[4] = {1, "", "", "", "", ""};      // May: first cutting
    hay.months[7] = {0, "", "", "", "50", ""};    // August: N for fall regrowth
    hay.months[9] = {1, "", "", "", "", ""};      // October: second cutting
    hay.months[10] = {0, "0.5", "", "", "", ""};  // aftermath grazing
    hay.months[11] = {0, "0.5", "", "", "", ""};
    hay.YG = "3";
    hay.E = "368900";
    hay.N = "3981150";
    hay.Datum = "UTM 83";
    v.push_back(hay);

    ExamplePlan over;
    over.file = "over-allocation.zel";
    over.Owner = "J. R. Pettit";
    over.planmaker = "M. Delgado, county conservation district";
    over.field = "Barn lot pasture near broiler houses, mixed sod";
    over.mydate = "04/07/2026";
    over.Area = "17.2";
    over.slope = "8";
    over.SL = "180";
    over.Soil = "TkA  TALOKA";
    over.Forage = "Mixed";
    over.STP = "420";
    over.MINF = "1000";
    over.ALLP = "1";
    for (int m = 0; m < 12; ++m) over.months[m].GR = "1.2";  // year-round, heavy stocking
    over.months[2] = {0, "1.2", "120", "150", "", ""};       // March: 2.5 t/acre of litter
    over.months[8] = {0, "1.2", "110", "135", "", ""};       // September: another 2.25 t/acre
    over.YG = "4.5";
    over.E = "366700";
    over.N = "3975300";
    over.Datum = "UTM 83";
    v.push_back(over);
    return v;
  }();
  return kPlans;
}

std::vector<std::string> planLines(const ExamplePlan& p) {
  std::vector<std::string> lines = {p.Owner, p.planmaker, p.field, p.mydate, p.Area,
                                    p.slope, p.SL,        p.Soil,  p.Forage, p.STP,
                                    "",      "",          p.MINF,  p.ALLP,   "Ready"};
  for (const auto& m : p.months) {
    lines.push_back(m.hay ? "1" : "0");
    lines.insert(lines.end(), {m.GR, m.LN, m.LP, m.CN, m.CP});
  }
  lines.insert(lines.end(), {p.YG, "", "", p.E, p.N, p.Datum, "Version 2.0 "});
  return lines;
}

}  // namespace zel::datagen
