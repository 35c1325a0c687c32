#include "model/operations.h"

#include <algorithm>

#include "model/nutrients.h"
#include "model/plant.h"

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
// N and P shares of the established sward's residue (kg/kg): the published
// model's starting residue shares.
const double kResidueNShare = 0.0015;
const double kResiduePShare = 0.0003;

void plant(const Operation& op, HruState& hru, const Inputs& in, NutrientFlows& flows) {
  PlantState& p = hru.plant;
  const CropRecord& crop = in.crops.at(op.plantCode);
  // A perennial already in the field starts a new season; otherwise it is sown.
  if (!p.growing || p.crop != &crop) {
    // Whatever stood of an earlier plant falls to the surface.
    addResidue(hru.layers[0], p.biomass, p.nitrogen, p.phosphorus);
    p = PlantState{};
    p.crop = &crop;
    p.growing = true;
    if (crop.landCoverClass == 6 || crop.landCoverClass == 7) {
      // A perennial sward is there already when the record starts: some
      // standing biomass and a litter layer, not bare soil.
      p.biomass = kEstablishedBiomass;
      p.nitrogen = kEstablishedBiomass * crop.bn3;
      p.phosphorus = kEstablishedBiomass * crop.bp3;
      addResidue(hru.layers[0], kEstablishedResidue, kResidueNShare * kEstablishedResidue,
                 kResiduePShare * kEstablishedResidue);
      flows.establishedN += p.nitrogen + kResidueNShare * kEstablishedResidue;
      flows.establishedP += p.phosphorus + kResiduePShare * kEstablishedResidue;
    }
  }
  p.heatUnits = op.heatUnits;
  p.phuFraction = 0;
  p.laiShapePrev = 0;
  p.laiSeasonMax = p.lai;
  p.rootDepth = rootDepthFor(crop, in.soil);
  if (op.cnop > 0) hru.cn2 = op.cnop;
}

void harvest(const Operation& op, HruState& hru, Values& day, NutrientFlows& flows) {
  PlantState& p = hru.plant;
  if (!p.growing) return;
  double n = 0, ph = 0;
  double cut = removeBiomass(p, p.aboveGround() * op.harvestIndex, &n, &ph);
  double taken = cut * op.harvestEfficiency;
  double left = cut - taken;
  double share = cut > 0 ? left / cut : 0;
  addResidue(hru.layers[0], left, n * share, ph * share);
  flows.harvestedN += n * (1 - share);
  flows.harvestedP += ph * (1 - share);
  day[YLD] += taken / 1000;
}

}  // namespace

void applyOperation(const Operation& op, HruState& hru, const Inputs& in, Values& day,
                    NutrientFlows& flows) {
  switch (op.code) {
    case kPlant:
      plant(op, hru, in, flows);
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
      harvest(op, hru, day, flows);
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

void grazeDay(HruState& hru, double minBiomass, Values& day, NutrientFlows& flows) {
  GrazingState& g = hru.grazing;
  if (g.daysLeft <= 0) return;
  --g.daysLeft;
  PlantState& p = hru.plant;
  // The whole plant's biomass is compared, as the published model does.
  if (!p.growing || p.biomass <= minBiomass) return;
  double spare = p.biomass - minBiomass;
  double eatenN = 0, eatenP = 0;
  double eaten = removeBiomass(p, std::min(g.eaten, spare), &eatenN, &eatenP);
  double n = 0, ph = 0;
  double trampled = removeBiomass(p, std::min(g.trampled, spare - eaten), &n, &ph);
  addResidue(hru.layers[0], trampled, n, ph);
  flows.grazedN += eatenN;
  flows.grazedP += eatenP;
  if (g.manureFert) {
    Applied a = applyFertiliser(hru.layers, *g.manureFert, g.manure, 1.0);
    day[NGRZ] += a.nitrogen;
    day[PGRZ] += a.phosphorus;
  }
}

}  // namespace swat
