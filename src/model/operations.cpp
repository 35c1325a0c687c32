#include "operations.h"

#include <algorithm>

#include "nutrients.h"
#include "plant.h"

namespace swat {

double rootDepthFor(const CropRecord& crop, const SoilProfile& soil) {
  double depth = crop.maxRootDepth * 1000;
  depth = std::min(depth, soil.maxRootDepth);
  depth = std::min(depth, soil.layers.back().depth);
  return std::max(depth, 10.0);
}

namespace {

const double kEstablishedBiomass = 1000;  // kg/ha
const double kEstablishedResidue = 1000;  // kg/ha

void plant(const Operation& op, HruState& hru, const Inputs& in) {
  PlantState& p = hru.plant;
  const CropRecord& crop = in.crops.at(op.plantCode);
  // A perennial already in the field starts a new season; otherwise it is sown.
  if (!p.growing || p.crop != &crop) {
    // Whatever stood of an earlier plant falls to the surface.
    addResidue(hru.layers[0], p.standingDead, p.deadN, p.deadP);
    p = PlantState{};
    p.crop = &crop;
    p.growing = true;
    if (crop.landCoverClass == 6 || crop.landCoverClass == 7) {
      // A perennial sward is there already when the record starts: some
      // standing biomass and a litter layer, not bare soil.
      p.biomass = kEstablishedBiomass;
      p.nitrogen = kEstablishedBiomass * crop.bn3;
      p.phosphorus = kEstablishedBiomass * crop.bp3;
      addResidue(hru.layers[0], kEstablishedResidue, 0.0015 * kEstablishedResidue,
                 0.0003 * kEstablishedResidue);
    }
  }
  p.heatUnits = op.heatUnits;
  p.phuFraction = 0;
  p.laiShapePrev = 0;
  p.laiSeasonMax = p.lai;
  p.rootDepth = rootDepthFor(crop, in.soil);
  if (op.cnop > 0) hru.cn2 = op.cnop;
}

void harvest(const Operation& op, HruState& hru, Values& day) {
  PlantState& p = hru.plant;
  if (!p.growing) return;
  double n = 0, ph = 0;
  double cut = removeBiomass(p, p.aboveGround() * op.harvestIndex, &n, &ph);
  double taken = cut * op.harvestEfficiency;
  double left = cut - taken;
  double share = cut > 0 ? left / cut : 0;
  addResidue(hru.layers[0], left, n * share, ph * share);
  day[YLD] += taken / 1000;
}

}  // namespace

void applyOperation(const Operation& op, HruState& hru, const Inputs& in, Values& day) {
  switch (op.code) {
    case kPlant:
      plant(op, hru, in);
      break;
    case kFertilise: {
      Applied a =
          applyFertiliser(hru.layers, in.ferts.at(op.fertCode), op.amount, op.surfaceFraction);
      day[N_APP] += a.nitrogen;
      day[P_APP] += a.phosphorus;
      break;
    }
    case kTill: {
      const TillRecord& t = in.tills.at(op.tillCode);
      mixLayers(hru.layers, t.mixing, t.depth);
      break;
    }
    case kHarvest:
      harvest(op, hru, day);
      break;
    case kGraze: {
      GrazingState& g = hru.grazing;
      g.daysLeft = op.grazingDays;
      g.eaten = op.eaten;
      g.trampled = op.trampled;
      g.manure = op.manure;
      g.manureFert = op.manure > 0 ? &in.ferts.at(op.manureCode) : nullptr;
      break;
    }
    default:
      break;
  }
}

void grazeDay(HruState& hru, double minBiomass, Values& day) {
  GrazingState& g = hru.grazing;
  if (g.daysLeft <= 0) return;
  --g.daysLeft;
  PlantState& p = hru.plant;
  if (!p.growing || p.biomass <= minBiomass) return;
  double spare = p.biomass - minBiomass;
  double eaten = std::min(g.eaten, spare);
  removeBiomass(p, eaten, nullptr, nullptr);
  double n = 0, ph = 0;
  double trampled = removeBiomass(p, std::min(g.trampled, spare - eaten), &n, &ph);
  addResidue(hru.layers[0], trampled, n, ph);
  if (g.manureFert) {
    Applied a = applyFertiliser(hru.layers, *g.manureFert, g.manure, 1.0);
    day[NGRZ] += a.nitrogen;
    day[PGRZ] += a.phosphorus;
  }
}

}  // namespace swat
