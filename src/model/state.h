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

  // Perennial grasses and shrubs: they keep their sod from year to year.
  bool perennial() const {
    return crop && (crop->landCoverClass == 6 || crop->landCoverClass == 7);
  }
  double rootShare() const { return 0.4 - 0.2 * (phuFraction > 1 ? 1 : phuFraction); }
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
  GrazingState grazing;

  double profileWater() const {
    double s = 0;
    for (const Layer& l : layers) s += l.water;
    return s;
  }
  // N and P held by the field: soil pools and the plant, kg/ha.
  double storedN() const {
    double s = plant.nitrogen;
    for (const Layer& l : layers) s += l.nitrate + l.orgNActive + l.orgNStable + l.orgNFresh;
    return s;
  }
  double storedP() const {
    double s = plant.phosphorus;
    for (const Layer& l : layers)
      s += l.labileP + l.activeP + l.stableP + l.orgPHumic + l.orgPFresh;
    return s;
  }
};

}  // namespace swat
