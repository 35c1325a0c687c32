#include "model/plant.h"

#include <algorithm>
#include <cmath>

#include "model/nutrients.h"
#include "model/scurve.h"

namespace swat {

namespace {

// Caps of a day's nutrient demand (SWAT theoretical documentation, nutrient
// uptake): N at most 4 x BN3 x the day's potential growth; P demand is 1.5
// times the shortfall of the optimal P content, at most 4 x BP3 x the growth.
const double kDemandCapPerShare = 4;
const double kPDemandFactor = 1.5;
// Leaf area added on a day shrinks as the leaf area nears its maximum by
// 1 - exp(kLaiApproach (LAI - BLAI)) (SWAT theoretical documentation, leaf
// area development).
const double kLaiApproach = 5;

// Optimal share of a nutrient in the biomass at a stage of the season, falling
// from the seedling share s1 through s2 at half the season to s3 at maturity
// (kg/kg; BN1-3 and BP1-3 of crop.dat; SWAT theoretical documentation,
// nutrient uptake).
double optimalShare(double s1, double s2, double s3, double phu) {
  if (s1 <= s3) return s3;
  SCurve shape(0.5, 1 - (s2 - s3) / (s1 - s3), 1.0, 1 - 0.00001 / (s1 - s3));
  return (s1 - s3) * (1 - shape.at(phu)) + s3;
}

// Temperature stress, 0-1, from the day's mean against TBASE and TOPT (deg C):
// 1 - exp(-0.1054 (Topt - T)^2 / (T - Tbase)^2) below the optimum and its
// mirror above (SWAT theoretical documentation, growth constraints).
double temperatureStress(double tav, double tbase, double topt) {
  if (tav <= tbase) return 1;
  if (tav <= topt) {
    double d = (topt - tav) / (tav - tbase);
    return 1 - std::exp(-0.1054 * d * d);
  }
  if (tav <= 2 * topt - tbase) {
    double d = (topt - tav) / (2 * topt - tav - tbase);
    return 1 - std::exp(-0.1054 * d * d);
  }
  return 1;
}

// Nutrient stress from the supply against the demand of the day's growth:
// none when it is met, rising steeply as the supply falls short, the
// scaling phi / (phi + exp(3.535 - 0.02597 phi)) of the published N and P
// stress with phi the percentage supplied (SWAT theoretical documentation,
// growth constraints; the project takes the day's supply against demand).
double nutrientStress(double supplied, double demand) {
  if (demand <= 1e-9) return 0;
  double phi = 100 * supplied / demand;
  if (phi <= 0) return 1;
  if (phi >= 100) return 0;
  return 1 - phi / (phi + std::exp(3.535 - 0.02597 * phi));
}

}  // namespace

double potentialTranspiration(double pet, double lai) {
  return lai <= 3 ? pet * lai / 3 : pet;
}

double soilCoverShare(double cover) {
  return 1 - std::exp(-5.0e-5 * std::max(0.0, cover));
}

bool updateDormancy(HruState& hru, double dayLength, double dormancyDayLength) {
  PlantState& p = hru.plant;
  if (!p.growing || !p.crop) return false;
  bool shortDay = dayLength < dormancyDayLength;
  if (shortDay && !p.dormant) {
    // Dormancy of a perennial (SWAT theoretical documentation, dormancy):
    // the share BM_DIEOFF of the biomass dies with its N and P; the rest
    // rests, still standing and grazeable, with the leaf area cut to
    // ALAI_MIN. The dead shoots stay standing until they fall to the litter.
    p.dormant = true;
    Matter dead;
    dead.mass = removeBiomass(p, p.biomass * p.crop->dieOff, &dead.nitrogen, &dead.phosphorus);
    p.standingDead.add(dead);
    p.lai = std::min(p.lai, p.crop->laiMin);
    return true;
  }
  if (!shortDay) p.dormant = false;
  return false;
}

GrowthDay growPlant(HruState& hru, const BasinParams& basin, double tav, double radiation,
                    double transpired, double demand) {
  GrowthDay g;
  PlantState& p = hru.plant;
  if (!p.growing || !p.crop || p.dormant || p.phuFraction >= 1) return g;
  const CropRecord& c = *p.crop;

  if (tav > c.tbase) p.phuFraction += (tav - c.tbase) / p.heatUnits;
  double phu = std::min(p.phuFraction, 1.0);

  g.grew = true;
  g.tempStress = temperatureStress(tav, c.tbase, c.topt);
  g.waterStress = demand > 0 ? std::clamp(1 - transpired / demand, 0.0, 1.0) : 0;

  // Intercepted photosynthetically active radiation, 0.5 H (1 - exp(-k LAI))
  // MJ/m2 (Monsi and Saeki 1953), times the radiation-use efficiency RUE
  // (kg/ha)/(MJ/m2) (Monteith 1977).
  double intercepted = 0.5 * radiation * (1 - std::exp(-c.extinction * p.lai));
  double potential = std::max(0.0, c.rue * intercepted);

  // Nutrient uptake towards the optimal content of the biomass grown today.
  double target = p.biomass + potential;
  double optN = optimalShare(c.bn1, c.bn2, c.bn3, phu) * target;
  double optP = optimalShare(c.bp1, c.bp2, c.bp3, phu) * target;
  double demandN = std::clamp(optN - p.nitrogen, 0.0, kDemandCapPerShare * c.bn3 * potential);
  double demandP = std::clamp(kPDemandFactor * (optP - p.phosphorus), 0.0,
                              kDemandCapPerShare * c.bp3 * potential);
  g.nUptake = takeUpNutrient(hru.layers, demandN, p.rootDepth, basin.nUpdis, &Layer::nitrate);
  g.pUptake = takeUpNutrient(hru.layers, demandP, p.rootDepth, basin.pUpdis, &Layer::labileP);
  p.nitrogen += g.nUptake;
  p.phosphorus += g.pUptake;
  // Stress when the soil cannot supply what today's growth asks for.
  g.nStress = nutrientStress(g.nUptake, demandN);
  g.pStress = nutrientStress(g.pUptake, demandP);

  double regulator = 1 - std::max({g.waterStress, g.tempStress, g.nStress, g.pStress});
  g.growth = potential * regulator;
  p.biomass += g.growth;

  // Leaf area follows the curve of the season until it starts to decline.
  SCurve leaf(c.frgrw1, c.laimx1, c.frgrw2, c.laimx2);
  double shape = leaf.at(phu);
  if (phu <= c.dlai) {
    double delta =
        (shape - p.laiShapePrev) * c.maxLai * (1 - std::exp(kLaiApproach * (p.lai - c.maxLai)));
    p.lai = std::min(c.maxLai, p.lai + std::max(0.0, delta) * std::sqrt(regulator));
    p.laiSeasonMax = std::max(p.laiSeasonMax, p.lai);
  } else if (c.dlai < 1) {
    p.lai = std::min(p.lai, p.laiSeasonMax * (1 - phu) / (1 - c.dlai));
  }
  p.laiShapePrev = shape;
  return g;
}

double removeBiomass(PlantState& plant, double mass, double* nitrogen, double* phosphorus) {
  mass = std::clamp(mass, 0.0, plant.biomass);
  double share = plant.biomass > 0 ? mass / plant.biomass : 0;
  double n = plant.nitrogen * share, ph = plant.phosphorus * share;
  plant.nitrogen -= n;
  plant.phosphorus -= ph;
  plant.biomass -= mass;
  // Leaf area goes with the biomass above ground.
  double above = plant.aboveGround() + mass;
  if (above > 0) plant.lai *= std::max(0.0, 1 - mass / above);
  if (nitrogen) *nitrogen = n;
  if (phosphorus) *phosphorus = ph;
  return mass;
}

}  // namespace swat
