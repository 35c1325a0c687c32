// The process equations against their published forms, with numbers worked
// by hand: snow, groundwater, nitrate movement, sediment-bound P, the USLE
// factors and MUSLE, peak rate, time of concentration and plant growth.
#include <gtest/gtest.h>

#include <cmath>

#include "model/erosion.h"
#include "model/groundwater.h"
#include "model/nutrients.h"
#include "model/plant.h"
#include "model/runoff.h"
#include "model/snow.h"

namespace swat {
namespace {

// Snow -------------------------------------------------------------------

TEST(Snow, FallsBelowSftmpAndMeltsByDegreeDaysWithTheSeasonsFactor) {
  BasinParams b;
  b.sftmp = 1;
  b.smtmp = 0.5;
  b.smfmx = 6;  // June 21
  b.smfmn = 2;  // December 21
  b.timp = 1;   // the pack takes the day's mean temperature
  b.snocovmx = 1;
  HruState cold;
  SnowDay fall = snowDay(cold, b, 12, 0.5, -3, 20);
  EXPECT_EQ(fall.snowfall, 12) << "mean -1.25 deg C is below SFTMP";
  EXPECT_EQ(fall.rain, 0);
  EXPECT_EQ(fall.melt, 0) << "the day's maximum is at SMTMP or below";
  EXPECT_EQ(cold.snow, 12);

  // Melt = b_mlt x cover x ((T_pack + T_max) / 2 - SMTMP) (degree-day method,
  // SWAT theoretical documentation); b_mlt runs from SMFMN on
  // December 21 to SMFMX on June 21.
  const struct {
    int day;
    double factor;
  } days[] = {{172, 6.0}, {355, 2.0}, {81, 4.0}};
  for (const auto& d : days) {
    HruState h;
    h.snow = 100;
    SnowDay s = snowDay(h, b, 0, 10, 4, d.day);
    EXPECT_NEAR(s.melt, d.factor * ((7.0 + 10.0) / 2 - 0.5), 0.01) << "day " << d.day;
    EXPECT_NEAR(h.snow + s.melt, 100, 1e-12) << "the pack keeps its mass";
  }
  HruState thin;
  thin.snow = 3;
  EXPECT_NEAR(snowDay(thin, b, 0, 20, 10, 172).melt, 3, 1e-12) << "no more than the pack";
  EXPECT_EQ(thin.snow, 0);
}

// Groundwater ------------------------------------------------------------

TEST(Groundwater, RechargeArrivesWholeAndBaseflowRecedesByAlpha) {
  HruState h;
  double recharge = 0, deep = 0, baseflow = 0, revap = 0;
  // 20 mm leave the profile on one day; nothing after.
  for (int day = 0; day < 3000; ++day) {
    AquiferDay a = aquiferDay(h, day == 0 ? 20 : 0, 4);
    recharge += a.recharge;
    deep += a.deep;
    baseflow += a.baseflow;
    revap += a.revap;
  }
  EXPECT_NEAR(recharge, 20, 1e-6) << "the delay spreads recharge out, loses none";
  EXPECT_NEAR(deep, kDeepShare * 20, 1e-6);
  EXPECT_NEAR(h.shallowAquifer + h.deepAquifer + baseflow + revap, 20, 1e-6) << "water is kept";
  // First day: recharge = (1 - exp(-1/delay)) x seepage (SWAT theoretical documentation).
  HruState first;
  EXPECT_NEAR(aquiferDay(first, 20, 0).recharge, (1 - std::exp(-1 / kGwDelayDays)) * 20, 1e-12);
  // With no recharge coming in, baseflow recedes by exp(-alpha) a day
  // (Hooghoudt 1940) and leaves the aquifer.
  HruState dry;
  dry.shallowAquifer = 50;
  dry.baseflowPrev = 2;
  AquiferDay r = aquiferDay(dry, 0, 0);
  EXPECT_NEAR(r.baseflow, 2 * std::exp(-kAlphaBf), 1e-12);
  EXPECT_NEAR(dry.shallowAquifer, 50 - r.baseflow, 1e-12);
  EXPECT_EQ(r.revap, 0) << "no PET, no revap";
  // Revap takes GW_REVAP of PET from an aquifer above REVAPMN.
  HruState wet;
  wet.shallowAquifer = 50;
  EXPECT_NEAR(aquiferDay(wet, 0, 5).revap, kRevapCoef * 5, 1e-12);
  HruState low;
  low.shallowAquifer = 0.5 * kRevapThreshold;
  EXPECT_EQ(aquiferDay(low, 0, 5).revap, 0) << "below REVAPMN";
}

// Nitrate movement -------------------------------------------------------

Layer soilLayer(double top, double bottom) {
  Layer l;
  l.top = top;
  l.bottom = bottom;
  l.thick = bottom - top;
  l.bulkDensity = 1.4;
  l.fieldCap = 0.2 * l.thick;
  l.saturation = 0.3 * l.thick;
  l.water = l.fieldCap;
  return l;
}

TEST(Nitrate, LeavesWithTheMobileWaterAsInTheMixingEquation) {
  // Nitrate carried by w mm of mobile water from a layer holding N kg/ha:
  // N (1 - exp(-w / ((1 - anion exclusion) x saturation))) (SWAT theoretical documentation).
  std::vector<Layer> layers{soilLayer(0, 100)};
  layers[0].nitrate = 50;
  WaterRouting water;
  water.percolation = {20};
  water.lateral = {0};
  NitrateDay d = moveNitrate(layers, water, 0, 0.5, 0.2);
  double space = 0.5 * 30;
  EXPECT_NEAR(d.leached, 50 * (1 - std::exp(-20 / space)), 1e-9);
  EXPECT_NEAR(layers[0].nitrate + d.leached, 50, 1e-9);

  // Runoff takes NPERCO times the concentration from the top layer; what
  // percolates reaches the next layer, not the aquifer.
  std::vector<Layer> two{soilLayer(0, 10), soilLayer(10, 300)};
  two[0].nitrate = 10;
  two[1].nitrate = 5;
  WaterRouting w2;
  w2.percolation = {4, 0};
  w2.lateral = {0, 0};
  NitrateDay r = moveNitrate(two, w2, 6, 0.5, 0.2);
  double conc = 10 * (1 - std::exp(-10 / (0.5 * 3))) / 10;
  EXPECT_NEAR(r.surface, 0.2 * conc * 6, 1e-9);
  EXPECT_EQ(r.leached, 0);
  EXPECT_NEAR(two[1].nitrate, 5 + conc * 4, 1e-9);
  EXPECT_NEAR(two[0].nitrate + two[1].nitrate + r.surface, 15, 1e-9);
}

// Sediment-bound phosphorus ------------------------------------------------

TEST(SedimentP, CarriesTheTopLayersConcentrationTimesTheEnrichmentRatio) {
  Layer top = soilLayer(0, 10);  // 10 mm at 1.4 Mg/m3: 140 t/ha of soil
  top.activeP = 60;
  top.stableP = 240;
  top.orgPHumic = 14;
  top.orgPFresh = 7;
  top.labileP = 20;
  // 1.4 t/ha of sediment is 1 % of the layer; enrichment 2 doubles it.
  SedimentNutrients s = sedimentNutrients(top, 1.4, 2.0);
  EXPECT_NEAR(s.mineralP, 0.02 * 300, 1e-9) << "active and stable mineral P";
  EXPECT_NEAR(s.organicP, 0.02 * 21, 1e-9) << "humic and fresh organic P";
  EXPECT_NEAR(top.activeP + top.stableP, 300 - s.mineralP, 1e-9) << "taken from the pools";
  EXPECT_NEAR(top.activeP / top.stableP, 0.25, 1e-12) << "in proportion";
  EXPECT_EQ(top.labileP, 20) << "the solution stays for the runoff water";
  // The enrichment ratio falls as the sediment thickens (Menzel 1980).
  double er = enrichmentRatio(5, 10, 10, 0);  // 5 t in 1000 m3: 0.005 Mg/m3
  EXPECT_NEAR(er, 0.78 * std::pow(0.005, -0.2468), 1e-9);
}

// USLE factors and MUSLE ------------------------------------------------------

TEST(Usle, FactorsFollowTheirPublishedForms) {
  // The unit plot (22.1 m at 9 %) has LS = 1 (Wischmeier and Smith 1978).
  EXPECT_NEAR(lsFactor(22.1, 0.09), 1.0, 0.01);
  // The referee field: 61 m at 5 %.
  double s = std::sin(std::atan(0.05));
  double m = 0.6 * (1 - std::exp(-35.835 * 0.05));
  EXPECT_NEAR(lsFactor(61, 0.05), std::pow(61 / 22.1, m) * (65.41 * s * s + 4.56 * s + 0.065),
              1e-12);
  EXPECT_NEAR(rockFactor(0), 1.0, 1e-12);
  EXPECT_NEAR(rockFactor(10), std::exp(-0.53), 1e-12);
  // Cover: 0.8 of the standing biomass and all the residue.
  EXPECT_NEAR(erosionCover(1000, 300), 1100, 1e-12);
  // C = exp((ln 0.8 - ln Cmin) exp(-0.00115 cover) + ln Cmin).
  double cMin = 0.003;
  double expected =
      std::exp((std::log(0.8) - std::log(cMin)) * std::exp(-0.00115 * 1100) + std::log(cMin));
  EXPECT_NEAR(coverFactor(1100, cMin), expected, 1e-12);
  EXPECT_NEAR(coverFactor(0, 0.5), 0.8, 1e-12) << "bare soil is 0.8 whatever the plant";
}

TEST(Musle, TakesTheEventsRunoffVolumeInCubicMetres) {
  // sed = 11.8 (Q qp)^0.56 K C P LS CFRG, Q in m3 (Williams 1975):
  // 20 mm over 16.19 ha = 3238 m3.
  double k = 0.37, c = 0.05, p = 1, ls = 0.6, rock = 0.9;
  double sed = musle(20, 0.8, 16.19, k, c, p, ls, rock);
  EXPECT_NEAR(sed, 11.8 * std::pow(20 * 16.19 * 10 * 0.8, 0.56) * k * c * p * ls * rock, 1e-9);
  // Ten times the volume-peak product gives 10^0.56 = 3.63 times the sediment.
  EXPECT_NEAR(musle(20, 8.0, 16.19, k, c, p, ls, rock) / sed, std::pow(10.0, 0.56), 1e-9);
  EXPECT_EQ(musle(20, 0, 16.19, k, c, p, ls, rock), 0);
}

// Peak rate and time of concentration ------------------------------------

TEST(PeakRate, ModifiedRationalFormula) {
  // q = alpha_tc Q A / (3.6 tc), alpha_tc = 1 - exp(2 tc ln(1 - alpha_0.5))
  // (SWAT theoretical documentation). With tc = 0.5 h, alpha_tc = alpha_0.5.
  double q = peakRunoffRate(25, 0.1619, 0.5, 0.3);
  EXPECT_NEAR(q, 0.3 * 25 * 0.1619 / (3.6 * 0.5), 1e-12);
  // A longer time of concentration catches more of the storm but spreads it.
  double alpha2 = 1 - std::pow(0.7, 4.0);
  EXPECT_NEAR(peakRunoffRate(25, 0.1619, 2.0, 0.3), alpha2 * 25 * 0.1619 / 7.2, 1e-12);
  EXPECT_EQ(peakRunoffRate(0, 0.1619, 0.5, 0.3), 0);
}

TEST(TimeOfConcentration, OverlandFlowPlusTheOutletChannel) {
  // Overland: L^0.6 n^0.6 / (18 slope^0.3) h (SWAT theoretical documentation); channel,
  // about the field's width long, grassed (n 0.05): 0.62 L n^0.75 /
  // (A^0.125 slope^0.375) h . The referee field: 61 m at 5 %,
  // n 0.10, 0.1619 km2: 0.403 h overland + 0.102 h in the channel.
  double tc = timeOfConcentration(61, 0.05, 0.10, 0.1619);
  EXPECT_NEAR(tc, 0.505, 0.005);
  double overland15 = std::pow(15.0, 0.6) * std::pow(0.10, 0.6) / (18 * std::pow(0.05, 0.3));
  double overland61 = std::pow(61.0, 0.6) * std::pow(0.10, 0.6) / (18 * std::pow(0.05, 0.3));
  EXPECT_NEAR(tc - timeOfConcentration(15, 0.05, 0.10, 0.1619), overland61 - overland15, 1e-12);
  EXPECT_GT(timeOfConcentration(61, 0.01, 0.10, 0.1619), tc) << "flatter is slower";
}

// Plant growth -----------------------------------------------------------

struct Sward {
  CropRecord crop;
  HruState hru;
  BasinParams basin;
  Sward() {
    crop.code = 40;
    crop.landCoverClass = 6;
    crop.rue = 35;
    crop.maxLai = 4;
    crop.frgrw1 = 0.05;
    crop.laimx1 = 0.05;
    crop.frgrw2 = 0.49;
    crop.laimx2 = 0.95;
    crop.dlai = 0.99;
    crop.topt = 25;
    crop.tbase = 12;
    crop.bn1 = 0.06, crop.bn2 = 0.0231, crop.bn3 = 0.0134;
    crop.bp1 = 0.0084, crop.bp2 = 0.0032, crop.bp3 = 0.0019;
    crop.extinction = 0.65;
    hru.layers = {Layer{}, Layer{}};
    hru.layers[0].thick = 10;
    hru.layers[0].bottom = 10;
    hru.layers[1].top = 10;
    hru.layers[1].bottom = 600;
    hru.layers[1].thick = 590;
    for (Layer& l : hru.layers) {
      l.nitrate = 500;  // plenty: no nutrient stress
      l.labileP = 200;
    }
    PlantState& p = hru.plant;
    p.crop = &crop;
    p.growing = true;
    p.heatUnits = 1500;
    p.phuFraction = 0.3;
    p.biomass = 2000;
    p.nitrogen = 2000 * 0.03;
    p.phosphorus = 2000 * 0.004;
    p.lai = 2;
    p.rootDepth = 600;
  }
};

TEST(PlantGrowth, RadiationUseEfficiencyTimesInterceptedRadiation) {
  // Growth = RUE x 0.5 H (1 - exp(-k LAI)) (Monteith 1977; SWAT theoretical documentation)
  // with no stress at the optimal temperature and the transpiration met.
  Sward s;
  double radiation = 20;  // MJ/m2
  GrowthDay g = growPlant(s.hru, s.basin, 25, radiation, 5, 5);
  double expected = 35 * 0.5 * radiation * (1 - std::exp(-0.65 * 2));
  EXPECT_NEAR(g.growth, expected, 1e-9);
  EXPECT_NEAR(s.hru.plant.biomass, 2000 + expected, 1e-9);
  EXPECT_EQ(g.waterStress, 0);
  EXPECT_EQ(g.tempStress, 0);
  EXPECT_NEAR(s.hru.plant.phuFraction, 0.3 + 13.0 / 1500, 1e-12) << "heat units above TBASE";

  // Half the transpiration met: water stress 0.5 halves the growth.
  Sward dry;
  GrowthDay d = growPlant(dry.hru, dry.basin, 25, radiation, 2.5, 5);
  EXPECT_NEAR(d.waterStress, 0.5, 1e-12);
  EXPECT_NEAR(d.growth, 0.5 * expected, 1e-9);

  // At or below the base temperature nothing grows.
  Sward cold;
  EXPECT_EQ(growPlant(cold.hru, cold.basin, 12, radiation, 5, 5).growth, 0);

  // Starved of nitrogen, the plant grows less and says so.
  Sward poor;
  for (Layer& l : poor.hru.layers) l.nitrate = 0;
  poor.hru.plant.nitrogen = 0;
  GrowthDay n = growPlant(poor.hru, poor.basin, 25, radiation, 5, 5);
  EXPECT_GT(n.nStress, 0.9);
  EXPECT_LT(n.growth, 0.1 * expected);
}

}  // namespace
}  // namespace swat
