// The process equations on their own: what each must hold whatever the data.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "model/climate.h"
#include "model/erosion.h"
#include "model/nutrients.h"
#include "model/runoff.h"
#include "model/soilwater.h"

namespace swat {
namespace {

TEST(CurveNumber, RetentionRunsFromDryToWetWithSoilWater) {
  CurveNumberSet cn = curveNumbers(70, 200, 300);
  EXPECT_EQ(cn.cn2, 70) << "CN2 as given, not adjusted for slope";
  // CN3 = CN2 exp(0.00673 (100 - CN2)) (Hawkins et al. 1985): 85.5 for 70.
  EXPECT_NEAR(cn.cn3, 70 * std::exp(0.00673 * 30), 1e-9);
  // Retention at the wet condition, S = 254 (100/CN - 1) mm (NEH-4).
  EXPECT_NEAR(cn.s3, 254 * (100 / cn.cn3 - 1), 1e-9);
  EXPECT_LT(cn.cn1, 70);
  EXPECT_GT(cn.cn3, 70);
  EXPECT_NEAR(retention(cn, 200), cn.s3, 1e-6) << "field capacity gives the wet retention";
  EXPECT_NEAR(retention(cn, 300), 2.54, 1e-6) << "saturation leaves 2.54 mm";
  EXPECT_GT(retention(cn, 50), retention(cn, 150));
  EXPECT_LE(retention(cn, 0), cn.smax);
}

TEST(CurveNumber, RunoffStartsAfterTheInitialAbstraction) {
  EXPECT_EQ(surfaceRunoff(10, 60), 0);
  EXPECT_NEAR(surfaceRunoff(40, 50), 30.0 * 30.0 / 80.0, 1e-12);
  EXPECT_GT(surfaceRunoff(60, 40), surfaceRunoff(60, 50));
}

TEST(Climate, HargreavesAndRadiationFollowTheSeason) {
  SunDay summer = sunOnDay(36, 172), winter = sunOnDay(36, 355);
  EXPECT_GT(summer.dayLength, 14);
  EXPECT_LT(winter.dayLength, 10);
  EXPECT_NEAR(shortestDay(36), winter.dayLength, 0.05);
  EXPECT_GT(hargreavesPet(summer.extraterrestrial, 32, 20),
            hargreavesPet(winter.extraterrestrial, 10, 0));
  EXPECT_LE(solarRadiation(summer.extraterrestrial, 35, 5), 0.75 * summer.extraterrestrial);
  EXPECT_EQ(hargreavesPet(winter.extraterrestrial, -20, -25), 0) << "never negative";
}

TEST(Erosion, SedimentGrowsWithRunoffSlopeAndBareSoil) {
  EXPECT_GT(lsFactor(120, 0.05), lsFactor(60, 0.05));
  EXPECT_GT(lsFactor(60, 0.10), lsFactor(60, 0.05));
  EXPECT_NEAR(coverFactor(0, 0.003), 0.8, 1e-12) << "bare soil";
  EXPECT_LT(coverFactor(3000, 0.003), 0.05);
  for (double cover : {0.0, 300.0, 1000.0})
    EXPECT_GT(coverFactor(cover, 0.003), coverFactor(cover + 500, 0.003)) << "cover shields";
  EXPECT_NEAR(coverFactor(20000, 0.003), 0.003, 1e-4) << "full cover reaches the minimum";
  double base = musle(20, 0.5, 16, 0.3, 0.05, 1, 0.8, 1);
  EXPECT_GT(musle(30, 0.5, 16, 0.3, 0.05, 1, 0.8, 1), base);
  EXPECT_EQ(musle(0, 0.5, 16, 0.3, 0.05, 1, 0.8, 1), 0);
  EXPECT_DOUBLE_EQ(enrichmentRatio(1, 16, 10, 2.5), 2.5) << "a given ratio is used";
  double thin = enrichmentRatio(0.01, 16, 20, 0), thick = enrichmentRatio(5, 16, 20, 0);
  EXPECT_GE(thin, thick) << "the thinner the sediment, the richer";
  EXPECT_LE(thin, 3.5);
  EXPECT_GE(thick, 1.0);
}

Layer layer(double top, double bottom) {
  Layer l;
  l.top = top;
  l.bottom = bottom;
  l.thick = bottom - top;
  l.bulkDensity = 1.4;
  l.ksat = 10;
  l.fieldCap = 0.2 * l.thick;
  l.saturation = 0.3 * l.thick;
  l.water = l.fieldCap;
  return l;
}

TEST(SoilWater, RoutingKeepsEveryMillimetre) {
  std::vector<Layer> layers{layer(0, 10), layer(10, 150), layer(150, 600)};
  double before = 0;
  for (const Layer& l : layers) before += l.water;
  WaterRouting r = routeSoilWater(layers, 80, 0.05, 60);
  double after = 0;
  for (const Layer& l : layers) after += l.water;
  EXPECT_NEAR(before + 80, after + r.bottomPercolation + r.lateralTotal, 1e-9);
  EXPECT_GT(r.percolation[0], 0);
  for (const Layer& l : layers) EXPECT_LE(l.water, l.saturation + 1e-9);
}

TEST(SoilWater, EvaporationAndUptakeStayWithinDemandAndStore) {
  std::vector<Layer> layers{layer(0, 10), layer(10, 150), layer(150, 600)};
  double e = evaporateSoil(layers, 4, 0.95);
  EXPECT_GT(e, 0);
  EXPECT_LE(e, 4 + 1e-12);
  double t = plantWaterUptake(layers, 5, 600, 1.0);
  EXPECT_GT(t, 0);
  EXPECT_LE(t, 5 + 1e-9);
  for (const Layer& l : layers) EXPECT_GE(l.water, 0);
  EXPECT_EQ(plantWaterUptake(layers, 5, 0, 1.0), 0) << "no roots, no uptake";
}

TEST(Phosphorus, SolubleLossFollowsThePartitioningCoefficient) {
  Layer top = layer(0, 10);
  top.labileP = 20;
  double lost = solublePhosphorusRunoff(top, 10, 175);
  // 20 kg/ha in 140 t/ha of soil is 142.9 mg/kg; 175 L/kg leave 0.816 mg/L in
  // solution, and 10 mm of runoff is 100 000 L/ha.
  double soilMg = 20e6 / (1.4 * 10 * 10 * 1000), solutionMgPerL = soilMg / 175;
  EXPECT_NEAR(lost, solutionMgPerL * 10 * 10 * 1000 / 1e6, 1e-12);
  EXPECT_NEAR(top.labileP, 20 - lost, 1e-12);
  Layer other = layer(0, 10);
  other.labileP = 20;
  EXPECT_GT(solublePhosphorusRunoff(other, 10, 50), lost) << "a lower coefficient releases more";
}

TEST(Phosphorus, FertiliserLandsInTheTop10mmAndMixingKeepsMass) {
  std::vector<Layer> layers{layer(0, 10), layer(10, 150)};
  FertRecord litter{56, "LITTR-P", 0, 0.6, 0, 0.4, 0};
  Applied a = applyFertiliser(layers, litter, 50, 1.0);
  EXPECT_DOUBLE_EQ(a.phosphorus, 50);
  EXPECT_DOUBLE_EQ(layers[0].labileP, 30);
  EXPECT_DOUBLE_EQ(layers[0].orgPFresh + layers[0].orgPHumic, 20);
  EXPECT_EQ(layers[1].labileP, 0);
  mixLayers(layers, 0.25, 50);
  EXPECT_NEAR(layers[0].labileP + layers[1].labileP, 30, 1e-9);
  EXPECT_LT(layers[0].labileP, 30);
}

TEST(Phosphorus, BiologicalMixingSpreadsItsShareOfTheSurfaceThroughTheTop300mm) {
  std::vector<Layer> layers{layer(0, 10), layer(10, 200), layer(200, 600)};
  layers[0].labileP = 30;
  layers[0].orgPFresh = 10;
  layers[2].stableP = 40;
  biologicalMixing(layers, 0.2);
  // A fifth of the top layer's 30 kg (6 kg) spread evenly over 300 mm: 10 mm
  // of it stay on top, 190 mm go to the second layer, 100 mm to the third.
  EXPECT_NEAR(layers[0].labileP, 24 + 6 * 10.0 / 300, 1e-9);
  EXPECT_NEAR(layers[1].labileP, 6 * 190.0 / 300, 1e-9);
  EXPECT_NEAR(layers[2].labileP, 6 * 100.0 / 300, 1e-9);
  EXPECT_NEAR(layers[0].orgPFresh + layers[1].orgPFresh + layers[2].orgPFresh, 10, 1e-9);
  // Below 300 mm nothing is stirred: a quarter of the third layer is within
  // reach, so a fifth of that quarter (2 kg) is spread and 0.67 kg of it comes back.
  EXPECT_NEAR(layers[2].stableP, 40 - 2 + 2 * 100.0 / 300, 1e-9);
  EXPECT_NEAR(layers[0].stableP + layers[1].stableP + layers[2].stableP, 40, 1e-9);

  std::vector<Layer> still{layer(0, 10), layer(10, 200)};
  still[0].labileP = 30;
  biologicalMixing(still, 0);
  EXPECT_EQ(still[0].labileP, 30) << "BIOMIX 0 mixes nothing";
  EXPECT_EQ(still[1].labileP, 0);
}

TEST(Phosphorus, EquilibriumMovesLabileTowardsTheActivePoolAndKeepsMass) {
  std::vector<Layer> layers{layer(0, 10)};
  layers[0].labileP = 40;
  BasinParams b;
  double before = layers[0].labileP + layers[0].activeP + layers[0].stableP;
  CyclingDay d = cycleNutrients(layers, b, 20);
  EXPECT_GT(d.labileToActiveP, 0);
  EXPECT_NEAR(layers[0].labileP + layers[0].activeP + layers[0].stableP, before, 1e-9);
}

TEST(Nutrients, UptakeTakesNoMoreThanAskedOrThere) {
  std::vector<Layer> layers{layer(0, 10), layer(10, 150), layer(150, 600)};
  for (Layer& l : layers) l.nitrate = 2;
  EXPECT_NEAR(takeUpNutrient(layers, 3, 600, 20, &Layer::nitrate), 3, 1e-9);
  EXPECT_NEAR(takeUpNutrient(layers, 10, 600, 20, &Layer::nitrate), 3, 1e-9)
      << "only 3 kg were left";
  for (const Layer& l : layers) EXPECT_GE(l.nitrate, 0);
}

}  // namespace
}  // namespace swat
