#pragma once

#include <vector>

#include "model/databases.h"

namespace swat {

// One soil layer during the run. Water is held as mm above the wilting point;
// nutrient pools in kg/ha.
struct Layer {
  double top = 0, bottom = 0, thick = 0;  // mm
  double bulkDensity = 0, ksat = 0, carbon = 0, clay = 0, rock = 0, usleK = 0;
  double wiltingPoint = 0;  // mm of water held below the plant-available range
  double fieldCap = 0;      // mm available at field capacity
  double saturation = 0;    // mm above the wilting point at saturation
  double water = 0;         // mm above the wilting point
  // nitrogen
  double nitrate = 0, orgNActive = 0, orgNStable = 0, orgNFresh = 0;
  // phosphorus: solution (labile), active and stable mineral, humic and fresh organic
  double labileP = 0, activeP = 0, stableP = 0, orgPHumic = 0, orgPFresh = 0;
  double residue = 0;  // kg/ha of plant residue in the layer

  // kg/ha of a concentration of mg/kg in this layer
  double kgPerHa(double mgPerKg) const { return mgPerKg * bulkDensity * thick / 100.0; }
};

// Dead plant matter with its nitrogen and phosphorus, kg/ha.
struct Matter {
  double mass = 0, nitrogen = 0, phosphorus = 0;

  void add(const Matter& m) {
    mass += m.mass;
    nitrogen += m.nitrogen;
    phosphorus += m.phosphorus;
  }
  // Takes the share (0-1) of the matter away and returns it.
  Matter take(double share) {
    Matter out{mass * share, nitrogen * share, phosphorus * share};
    mass -= out.mass;
    nitrogen -= out.nitrogen;
    phosphorus -= out.phosphorus;
    return out;
  }
};

struct PlantState {
  const CropRecord* crop = nullptr;
  bool growing = false;
  bool dormant = false;
  double heatUnits = 0;    // to maturity
  double phuFraction = 0;  // share of the heat units accumulated this season
  double biomass = 0;      // kg/ha, roots included
  double lai = 0;
  double laiSeasonMax = 0;              // leaf area reached before the decline
  double laiShapePrev = 0;              // leaf-area curve value of the day before
  double nitrogen = 0, phosphorus = 0;  // kg/ha in the biomass
  double rootDepth = 0;                 // mm
  Matter standingDead;                  // dead shoots still standing

  bool perennial() const { return crop && crop->perennial(); }
  // Share of the biomass in the roots, falling from 0.40 at emergence to 0.20
  // at maturity with the heat units (SWAT theoretical documentation, root
  // development).
  static constexpr double kRootShareAtEmergence = 0.40;
  static constexpr double kRootShareAtMaturity = 0.20;
  double rootShare() const {
    double phu = phuFraction > 1 ? 1 : phuFraction;
    return kRootShareAtEmergence - (kRootShareAtEmergence - kRootShareAtMaturity) * phu;
  }
  double aboveGround() const { return biomass * (1 - rootShare()); }
};

struct GrazingState {
  int daysLeft = 0;
  double eaten = 0, trampled = 0, manure = 0;  // kg/ha a day
  const FertRecord* manureFert = nullptr;
};

// Nitrogen and phosphorus that enter or leave the field without an output
// column of their own, kg/ha: eaten by the herd, taken away with the hay, and
// brought by a sward established at the first planting.
struct NutrientFlows {
  double grazedN = 0, grazedP = 0;
  double harvestedN = 0, harvestedP = 0;
  double establishedN = 0, establishedP = 0;
};

struct HruState {
  std::vector<Layer> layers;  // the first one is the top 10 mm
  double snow = 0;            // mm of water
  double snowTemp = 0;
  double soilTemp = 0;
  double shallowAquifer = 0, deepAquifer = 0;
  double rechargePrev = 0, baseflowPrev = 0;
  double aquiferNitrate = 0;  // kg/ha in the shallow aquifer
  double cn2 = 0;
  PlantState plant;
  Matter litter;  // plant litter lying on the soil, above its top 10 mm
  GrazingState grazing;

  double profileWater() const {
    double s = 0;
    for (const Layer& l : layers) s += l.water;
    return s;
  }
  // N and P held by the field: soil pools, the plant, its standing dead and
  // the litter, kg/ha.
  double storedN() const {
    double s = plant.nitrogen + plant.standingDead.nitrogen + litter.nitrogen;
    for (const Layer& l : layers) s += l.nitrate + l.orgNActive + l.orgNStable + l.orgNFresh;
    return s;
  }
  double storedP() const {
    double s = plant.phosphorus + plant.standingDead.phosphorus + litter.phosphorus;
    for (const Layer& l : layers)
      s += l.labileP + l.activeP + l.stableP + l.orgPHumic + l.orgPFresh;
    return s;
  }
};

}  // namespace swat
