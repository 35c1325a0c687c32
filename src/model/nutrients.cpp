#include "model/nutrients.h"

#include <algorithm>
#include <cmath>

namespace swat {

namespace {

// The N and P cycles of the SWAT theoretical documentation, nitrogen and
// phosphorus chapters, after EPIC (Jones et al. 1984; Seligman
// and van Keulen 1981).
const double kTopLayer = 10;         // mm
const double kActiveNShare = 0.02;   // of humic organic N in the active pool (fraction)
const double kHumusRate = 1e-5;      // active-stable humus exchange, 1/day
const double kPSorptionRate = 0.1;   // labile-active exchange, share of the imbalance a day
const double kPStableRate = 0.0006;  // active-stable exchange, 1/day
// The reverse flow, stable back to active, runs at a tenth of the forward rate
// (SWAT theoretical documentation, mineral phosphorus cycling).
const double kPStableReverseShare = 0.1;
const double kDenitrificationWetness = 1.1;  // soil water / field capacity, the published threshold
const double kDenitrificationRate = 1.4;     // 1/day per % organic carbon
const double kFreshToMineral = 0.8;          // decayed fresh organic matter mineralised

// Nutrient cycling temperature factor, 0.1-1 (SWAT theoretical documentation).
double temperatureFactor(double t) {
  if (t <= 0) return 0;
  return 0.9 * t / (t + std::exp(9.93 - 0.312 * t)) + 0.1;
}

// The temperature-water factor of a layer from the day's temperature factor.
double waterTemperatureFactor(const Layer& l, double tf) {
  double wf = l.fieldCap > 0 ? std::clamp(l.water / l.fieldCap, 0.0, 1.0) : 0;
  return std::sqrt(tf * wf);
}

}  // namespace

double decompositionFactor(const Layer& l, double soilTemp) {
  return waterTemperatureFactor(l, temperatureFactor(soilTemp));
}

namespace {

Layer makeLayer(const SoilLayerData& d, double top, double bottom, const BasinParams& basin) {
  Layer l;
  l.top = top;
  l.bottom = bottom;
  l.thick = bottom - top;
  l.bulkDensity = d.bulkDensity;
  l.ksat = d.ksat;
  l.carbon = d.carbon;
  l.clay = d.clay;
  l.rock = d.rock;
  l.usleK = d.usleK;
  // Wilting point 0.4 clay% x bulk density / 100 (SWAT theoretical documentation);
  // porosity 1 - bulk density / 2.65 Mg/m3 (particle density).
  double wilting = 0.4 * d.clay * d.bulkDensity / 100;
  double porosity = 1 - d.bulkDensity / 2.65;
  porosity = std::max(porosity, wilting + d.awc + 0.01);
  l.wiltingPoint = wilting * l.thick;
  l.fieldCap = d.awc * l.thick;
  l.saturation = (porosity - wilting) * l.thick;
  l.water = (basin.ffcb > 0 ? basin.ffcb : 1.0) * l.fieldCap;
  return l;
}

}  // namespace

std::vector<Layer> initialLayers(const SoilProfile& soil, const ChemData& chem,
                                 const BasinParams& basin) {
  std::vector<Layer> layers;
  std::vector<std::size_t> source;  // profile layer of each run layer
  double top = 0;
  for (std::size_t i = 0; i < soil.layers.size(); ++i) {
    const SoilLayerData& d = soil.layers[i];
    if (i == 0 && d.depth > kTopLayer + 1e-9) {
      layers.push_back(makeLayer(d, 0, kTopLayer, basin));
      source.push_back(0);
      top = kTopLayer;
    }
    layers.push_back(makeLayer(d, top, d.depth, basin));
    source.push_back(i);
    top = d.depth;
  }
  for (std::size_t k = 0; k < layers.size(); ++k) {
    Layer& l = layers[k];
    std::size_t i = std::min<std::size_t>(source[k], 9);
    l.nitrate = l.kgPerHa(chem.nitrate[i] > 0 ? chem.nitrate[i] : 7 * std::exp(-l.bottom / 1000));
    // Starting pools (SWAT theoretical documentation): nitrate 7 exp(-z/1000)
    // mg/kg, humic N = 10^4 C% / 14 mg/kg (C:N 14), organic P = humic N / 8,
    // labile P 5 mg/kg.
    double humicN = l.kgPerHa(chem.organicN[i] > 0 ? chem.organicN[i] : 1e4 * l.carbon / 14);
    l.orgNActive = kActiveNShare * humicN;
    l.orgNStable = humicN - l.orgNActive;
    l.labileP = l.kgPerHa(chem.labileP[i] > 0 ? chem.labileP[i] : 5);
    l.orgPHumic = chem.organicP[i] > 0 ? l.kgPerHa(chem.organicP[i]) : humicN / 8;
    // Mineral pools start in equilibrium with the labile pool.
    l.activeP = l.labileP * (1 - basin.psp) / basin.psp;
    l.stableP = 4 * l.activeP;
  }
  return layers;
}

double takeUpNutrient(std::vector<Layer>& layers, double demand, double rootDepth, double updis,
                      double Layer::*pool) {
  if (demand <= 0 || rootDepth <= 0) return 0;
  double beta = std::max(updis, 1e-3);
  auto upTo = [&](double z) {
    return demand / (1 - std::exp(-beta)) *
           (1 - std::exp(-beta * std::min(z, rootDepth) / rootDepth));
  };
  double taken = 0, shortfall = 0;
  for (Layer& l : layers) {
    if (l.top >= rootDepth) break;
    double want = upTo(l.bottom) - upTo(l.top) + shortfall;
    double got = std::clamp(want, 0.0, std::max(0.0, l.*pool));
    l.*pool -= got;
    taken += got;
    shortfall = want - got;
  }
  return taken;
}

CyclingDay cycleNutrients(std::vector<Layer>& layers, const BasinParams& b, double soilTemp) {
  CyclingDay d;
  double tf = temperatureFactor(soilTemp);
  double ratio = b.psp / (1 - b.psp);
  for (Layer& l : layers) {
    double rate = waterTemperatureFactor(l, tf);

    // Humus: exchange between active and stable organic N, mineralisation of the active part.
    double toStable = kHumusRate * (l.orgNActive * (1 / kActiveNShare - 1) - l.orgNStable);
    toStable = std::clamp(toStable, -l.orgNStable, l.orgNActive);
    l.orgNActive -= toStable;
    l.orgNStable += toStable;
    d.activeToStableN += toStable;
    // Humus mineralisation: CMN (1/day) x sqrt(temperature x water factor)
    // x active organic N (SWAT theoretical documentation); organic P in step
    // with 1.4 x CMN.
    double minN = b.cmn * rate * l.orgNActive;
    l.orgNActive -= minN;
    l.nitrate += minN;
    d.activeToMineralN += minN;
    double humicN = l.orgNActive + l.orgNStable;
    double activeP = humicN > 0 ? l.orgPHumic * l.orgNActive / humicN : 0;
    double minP = std::min(1.4 * b.cmn * rate * activeP, l.orgPHumic);
    l.orgPHumic -= minP;
    l.labileP += minP;
    d.humicToLabileP += minP;

    // Residue and fresh organic matter decay, slower when poor in N or P.
    if (l.residue > 0 || l.orgNFresh > 0 || l.orgPFresh > 0) {
      double cn = l.orgNFresh + l.nitrate > 0 ? 0.58 * l.residue / (l.orgNFresh + l.nitrate) : 0;
      double cp = l.orgPFresh + l.labileP > 0 ? 0.58 * l.residue / (l.orgPFresh + l.labileP) : 0;
      // Residue decay (SWAT theoretical documentation): RSDCO times the least of
      // the C:N (against 25) and C:P (against 200) factors, the residue's
      // carbon 0.58 of its mass, times the temperature-water factor.
      double nutrientFactor =
          std::min({std::exp(-0.693 * (cn - 25) / 25), std::exp(-0.693 * (cp - 200) / 200), 1.0});
      double decay = std::clamp(b.rsdco * nutrientFactor * rate, 0.0, 1.0);
      l.residue -= decay * l.residue;
      double decN = decay * l.orgNFresh, decP = decay * l.orgPFresh;
      l.orgNFresh -= decN;
      l.orgPFresh -= decP;
      l.nitrate += kFreshToMineral * decN;
      l.orgNActive += (1 - kFreshToMineral) * decN;
      l.labileP += kFreshToMineral * decP;
      l.orgPHumic += (1 - kFreshToMineral) * decP;
      d.freshToMineralN += kFreshToMineral * decN;
      d.freshToLabileP += kFreshToMineral * decP;
    }

    // Denitrification where drainage leaves the soil wetter than field capacity.
    double wetness = l.fieldCap > 0 ? l.water / l.fieldCap : 0;
    if (wetness >= kDenitrificationWetness && l.nitrate > 0) {
      double dn = l.nitrate * (1 - std::exp(-kDenitrificationRate * tf * l.carbon));
      l.nitrate -= dn;
      d.denitrified += dn;
    }

    // Mineral phosphorus: labile towards equilibrium with the active pool
    // (availability index PSP), active towards four parts stable.
    double imbalance = l.labileP - l.activeP * ratio;
    double toActive = std::clamp(kPSorptionRate * imbalance, -l.activeP, l.labileP);
    l.labileP -= toActive;
    l.activeP += toActive;
    d.labileToActiveP += toActive;
    double stableGap = 4 * l.activeP - l.stableP;
    double toStableP =
        stableGap > 0 ? kPStableRate * stableGap : kPStableReverseShare * kPStableRate * stableGap;
    toStableP = std::clamp(toStableP, -l.stableP, l.activeP);
    l.activeP -= toStableP;
    l.stableP += toStableP;
    d.activeToStableP += toStableP;
  }
  return d;
}

NitrateDay moveNitrate(std::vector<Layer>& layers, const WaterRouting& water, double runoff,
                       double anionExclusion, double nperco) {
  NitrateDay d;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    Layer& l = layers[i];
    double surq = i == 0 ? runoff : 0;
    double mobile = water.percolation[i] + water.lateral[i] + surq;
    if (mobile <= 1e-9 || l.nitrate <= 0) continue;
    double space = std::max((1 - anionExclusion) * l.saturation, 1e-6);
    double conc = l.nitrate * (1 - std::exp(-mobile / space)) / mobile;  // kg/ha per mm
    double toSurface = nperco * conc * surq;
    double toLateral = (i == 0 ? nperco : 1.0) * conc * water.lateral[i];
    double down = conc * water.percolation[i];
    double total = toSurface + toLateral + down;
    if (total > l.nitrate) {
      double scale = l.nitrate / total;
      toSurface *= scale;
      toLateral *= scale;
      down *= scale;
    }
    l.nitrate -= toSurface + toLateral + down;
    d.surface += toSurface;
    d.lateral += toLateral;
    if (i + 1 < layers.size())
      layers[i + 1].nitrate += down;
    else
      d.leached += down;
  }
  return d;
}

double percolatePhosphorus(std::vector<Layer>& layers, const WaterRouting& water, double pperco) {
  if (layers.size() < 2) return 0;
  Layer& top = layers[0];
  // P percolation (SWAT theoretical documentation): labile P x
  // percolation mm / (10 x bulk density Mg/m3 x depth mm x PPERCO m3/Mg).
  double moved = top.labileP * water.percolation[0] / (10 * top.bulkDensity * top.thick * pperco);
  moved = std::clamp(moved, 0.0, top.labileP);
  top.labileP -= moved;
  layers[1].labileP += moved;
  return moved;
}

double solublePhosphorusRunoff(Layer& surface, double runoff, double phoskd) {
  if (runoff <= 0) return 0;
  // Soluble P in surface runoff (SWAT theoretical documentation): labile P kg/ha x runoff mm
  // / (bulk density Mg/m3 x depth mm x PHOSKD m3/Mg).
  double lost = surface.labileP * runoff / (surface.bulkDensity * surface.thick * phoskd);
  lost = std::clamp(lost, 0.0, surface.labileP);
  surface.labileP -= lost;
  return lost;
}

namespace {

// Takes amount from pools in proportion to their sizes.
double takeFrom(double amount, std::initializer_list<double*> pools) {
  double total = 0;
  for (double* p : pools) total += std::max(0.0, *p);
  if (total <= 0 || amount <= 0) return 0;
  amount = std::min(amount, total);
  for (double* p : pools) *p -= amount * std::max(0.0, *p) / total;
  return amount;
}

}  // namespace

SedimentNutrients sedimentNutrients(Layer& surface, double sedimentTPerHa, double enrichment) {
  SedimentNutrients s;
  if (sedimentTPerHa <= 0) return s;
  // Loading function of McElroy et al. (1976) and Williams and Hann (1978),
  // SWAT theoretical documentation: conc. in the top layer x sediment t/ha x
  // enrichment ratio; here the pool kg/ha times the share of the layer's
  // soil mass that leaves.
  // kg/ha of a pool of the top layer carried by sedimentTPerHa of its soil
  double soilMass = 10 * surface.bulkDensity * surface.thick;  // t/ha in the layer
  auto carried = [&](double pool) { return pool * sedimentTPerHa / soilMass * enrichment; };
  s.organicN = takeFrom(carried(surface.orgNActive + surface.orgNStable + surface.orgNFresh),
                        {&surface.orgNActive, &surface.orgNStable, &surface.orgNFresh});
  s.organicP = takeFrom(carried(surface.orgPHumic + surface.orgPFresh),
                        {&surface.orgPHumic, &surface.orgPFresh});
  s.mineralP =
      takeFrom(carried(surface.activeP + surface.stableP), {&surface.activeP, &surface.stableP});
  return s;
}

Applied applyFertiliser(std::vector<Layer>& layers, const FertRecord& f, double amount,
                        double surfaceFraction) {
  Applied a;
  if (amount <= 0 || layers.empty()) return a;
  double shares[2] = {layers.size() > 1 ? surfaceFraction : 1.0,
                      layers.size() > 1 ? 1 - surfaceFraction : 0.0};
  for (std::size_t k = 0; k < 2; ++k) {
    double m = amount * shares[k];
    if (m <= 0) continue;
    Layer& l = layers[k];
    // Ammonium is taken as nitrified at once.
    l.nitrate += m * f.mineralN;
    l.labileP += m * f.mineralP;
    // Organic matter: half fresh, half already humified.
    l.orgNFresh += 0.5 * m * f.organicN;
    l.orgNActive += 0.5 * m * f.organicN;
    l.orgPFresh += 0.5 * m * f.organicP;
    l.orgPHumic += 0.5 * m * f.organicP;
  }
  a.nitrogen = amount * (f.mineralN + f.organicN);
  a.phosphorus = amount * (f.mineralP + f.organicP);
  return a;
}

void mixLayers(std::vector<Layer>& layers, double efficiency, double depth) {
  if (efficiency <= 0 || depth <= 0) return;
  double Layer::*pools[] = {
      &Layer::nitrate, &Layer::orgNActive, &Layer::orgNStable, &Layer::orgNFresh, &Layer::labileP,
      &Layer::activeP, &Layer::stableP,    &Layer::orgPHumic,  &Layer::orgPFresh, &Layer::residue};
  double mixedDepth = 0;
  for (const Layer& l : layers) mixedDepth += std::clamp(depth - l.top, 0.0, l.thick);
  if (mixedDepth <= 0) return;
  for (auto pool : pools) {
    double gathered = 0;
    for (Layer& l : layers) {
      double within = std::clamp(depth - l.top, 0.0, l.thick) / l.thick;
      double taken = l.*pool * efficiency * within;
      l.*pool -= taken;
      gathered += taken;
    }
    for (Layer& l : layers)
      l.*pool += gathered * std::clamp(depth - l.top, 0.0, l.thick) / mixedDepth;
  }
}

void biologicalMixing(std::vector<Layer>& layers, double efficiency) {
  mixLayers(layers, efficiency, kBiologicalMixingDepth);
}

}  // namespace swat
