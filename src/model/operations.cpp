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
    // Whatever stood of an earlier plant, live or dead, falls to the litter.
    hru.litter.add(Matter{p.biomass, p.nitrogen, p.phosphorus});
    hru.litter.add(p.standingDead);
    p = PlantState{};
    p.crop = &crop;
    p.growing = true;
    if (crop.perennial()) {
      // A perennial sward is there already when the record starts: some
      // standing biomass and a litter layer, not bare soil.
      p.biomass = kEstablishedBiomass;
      p.nitrogen = kEstablishedBiomass * crop.bn3;
      p.phosphorus = kEstablishedBiomass * crop.bp3;
      hru.litter.add(Matter{kEstablishedResidue, kResidueNShare * kEstablishedResidue,
                            kResiduePShare * kEstablishedResidue});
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
  // The mower cuts live and standing dead shoots alike to the same height.
  double share = std::clamp(op.harvestIndex, 0.0, 1.0);
  Matter cut;
  cut.mass = removeBiomass(p, p.aboveGround() * share, &cut.nitrogen, &cut.phosphorus);
  cut.add(p.standingDead.take(share));
  // What the baler leaves lies on the field as litter.
  Matter left = cut.take(1 - std::clamp(op.harvestEfficiency, 0.0, 1.0));
  hru.litter.add(left);
  flows.harvestedN += cut.nitrogen;
  flows.harvestedP += cut.phosphorus;
  day[YLD] += cut.mass / 1000;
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
  // Hooves tread the standing dead first, then live shoots, into the soil's
  // top as residue (the published model's trampling), where it decays as
  // fresh residue does rather than as surface litter.
  double trampleDead = std::min(g.trampled, p.standingDead.mass);
  Matter trampled =
      p.standingDead.take(p.standingDead.mass > 0 ? trampleDead / p.standingDead.mass : 0);
  Matter live;
  live.mass = removeBiomass(p, std::min(g.trampled - trampleDead, spare - eaten), &live.nitrogen,
                            &live.phosphorus);
  trampled.add(live);
  Layer& top = hru.layers.front();
  top.residue += trampled.mass;
  top.orgNFresh += trampled.nitrogen;
  top.orgPFresh += trampled.phosphorus;
  flows.grazedN += eatenN;
  flows.grazedP += eatenP;
  if (g.manureFert) {
    Applied a = applyFertiliser(hru.layers, *g.manureFert, g.manure, 1.0);
    day[NGRZ] += a.nitrogen;
    day[PGRZ] += a.phosphorus;
  }
}

}  // namespace swat
