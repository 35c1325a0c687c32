// Scheduled operations on the field's state.
#include "model/operations.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/nutrients.h"
#include "model/plant.h"

namespace swat {
namespace {

struct Field {
  Inputs in;
  HruState hru;
  Field() {
    CropRecord berm;
    berm.code = 40;
    berm.name = "BERM";
    berm.landCoverClass = 6;
    berm.maxRootDepth = 2.0;
    berm.maxLai = 4;
    in.crops[40] = berm;
    in.ferts[45] = FertRecord{45, "BEEF-FR", 0.010, 0.004, 0.030, 0.007, 0.99};
    in.ferts[56] = FertRecord{56, "LITTR-P", 0, 0.6, 0, 0.4, 0};
    in.soil.maxRootDepth = 1000;
    in.soil.layers.resize(1);
    in.soil.layers[0].depth = 1000;
    hru.layers.resize(2);
    hru.layers[0].thick = 10;
    hru.layers[1].top = 10;
    hru.layers[1].thick = 990;
    hru.plant.crop = &in.crops[40];
    hru.plant.growing = true;
    hru.plant.biomass = 2000;
    hru.plant.nitrogen = 40;
    hru.plant.phosphorus = 5;
    hru.plant.lai = 2;
  }
};

Operation grazing(double eaten, double trampled, double manure, int days) {
  Operation op;
  op.code = kGraze;
  op.eaten = eaten;
  op.trampled = trampled;
  op.manure = manure;
  op.manureCode = 45;
  op.grazingDays = days;
  return op;
}

TEST(Grazing, RemovesBiomassDailyAndLeavesManure) {
  Field f;
  Values day{};
  NutrientFlows flows;
  applyOperation(grazing(28, 7, 9, 2), f.hru, f.in, day, flows);
  grazeDay(f.hru, 500, day, flows);
  EXPECT_NEAR(f.hru.plant.biomass, 2000 - 35, 1e-9);
  // Trampled biomass is trodden into the soil's top as residue; the dung
  // brings its N and P, no mat.
  EXPECT_NEAR(f.hru.layers[0].residue, 7, 1e-9);
  EXPECT_NEAR(f.hru.layers[0].orgNFresh, 40 * 7 / 2000.0 + 0.5 * 9 * 0.030, 1e-9)
      << "the trampled N and half the dung's organic N";
  EXPECT_EQ(f.hru.litter.mass, 0);
  EXPECT_NEAR(day[NGRZ], 9 * 0.040, 1e-12);
  EXPECT_NEAR(day[PGRZ], 9 * 0.011, 1e-12);
  // What the herd eats leaves the field with its N and P.
  EXPECT_NEAR(flows.grazedN, 40 * 28 / 2000.0, 1e-9);
  EXPECT_NEAR(flows.grazedP, 5 * 28 / 2000.0, 1e-9);
  EXPECT_LT(f.hru.plant.lai, 2);
  grazeDay(f.hru, 500, day, flows);
  grazeDay(f.hru, 500, day, flows);
  EXPECT_NEAR(f.hru.plant.biomass, 2000 - 70, 1e-9) << "the period lasts its days";
}

TEST(Grazing, HoovesTreadStandingDeadInBeforeLiveShoots) {
  const struct {
    double dead, live;  // standing dead before, live biomass trampled (kg/ha)
  } cases[] = {{100, 0}, {4, 3}, {0, 7}};
  for (const auto& c : cases) {
    Field f;
    f.hru.plant.standingDead = Matter{c.dead, c.dead * 0.01, c.dead * 0.002};
    Values day{};
    NutrientFlows flows;
    applyOperation(grazing(28, 7, 0, 1), f.hru, f.in, day, flows);
    grazeDay(f.hru, 500, day, flows);
    EXPECT_NEAR(f.hru.plant.biomass, 2000 - 28 - c.live, 1e-9) << c.dead;
    EXPECT_NEAR(f.hru.layers[0].residue, 7, 1e-9) << c.dead;
    EXPECT_NEAR(f.hru.plant.standingDead.mass, std::max(0.0, c.dead - 7), 1e-9) << c.dead;
    EXPECT_NEAR(f.hru.storedN() + flows.grazedN, 40 + c.dead * 0.01, 1e-9) << "N is kept";
  }
}

TEST(Grazing, StopsAtTheMinimumBiomassAndIsSuspendedBelowIt) {
  Field f;
  Values day{};
  NutrientFlows flows;
  applyOperation(grazing(28, 7, 9, 30), f.hru, f.in, day, flows);
  grazeDay(f.hru, 1980, day, flows);
  EXPECT_NEAR(f.hru.plant.biomass, 1980, 1e-9) << "never below the minimum";
  Values next{};
  grazeDay(f.hru, 1980, next, flows);
  EXPECT_NEAR(f.hru.plant.biomass, 1980, 1e-9);
  EXPECT_EQ(next[NGRZ], 0) << "no animals, no manure";
}

TEST(HayCut, TakesTheHarvestedShareOfLiveAndDeadAndLeavesTheRestAsLitter) {
  Field f;
  f.hru.plant.standingDead = Matter{500, 5, 1};
  Values day{};
  Operation cut;
  cut.code = kHarvest;
  cut.harvestIndex = 0.9;
  cut.harvestEfficiency = 0.9;
  double above = f.hru.plant.aboveGround();
  NutrientFlows flows;
  applyOperation(cut, f.hru, f.in, day, flows);
  EXPECT_NEAR(day[YLD], (above + 500) * 0.81 / 1000, 1e-9);
  EXPECT_NEAR(flows.harvestedN, (40 * above / 2000 + 5) * 0.81, 1e-9) << "N goes with the hay";
  EXPECT_NEAR(flows.harvestedP, (5 * above / 2000 + 1) * 0.81, 1e-9) << "P goes with the hay";
  EXPECT_NEAR(flows.harvestedN + f.hru.storedN(), 45, 1e-9) << "N is kept";
  EXPECT_NEAR(f.hru.litter.mass, (above + 500) * 0.09, 1e-9);
  EXPECT_NEAR(f.hru.plant.standingDead.mass, 50, 1e-9);
  EXPECT_NEAR(f.hru.plant.biomass, 2000 - above * 0.9, 1e-9);
}

TEST(Fertiliser, AppliedAmountsAreCounted) {
  Field f;
  Values day{};
  Operation op;
  op.code = kFertilise;
  op.fertCode = 56;
  op.amount = 40;
  op.surfaceFraction = 1;
  NutrientFlows flows;
  applyOperation(op, f.hru, f.in, day, flows);
  EXPECT_NEAR(day[P_APP], 40, 1e-12);
  EXPECT_EQ(day[N_APP], 0);
  EXPECT_NEAR(f.hru.layers[0].labileP, 24, 1e-12);
}

TEST(Planting, APerennialStartsAsAnEstablishedSwardAndKeepsItsBiomassNextSeason) {
  Field f;
  f.hru.plant = PlantState{};
  Values day{};
  Operation plant;
  plant.code = kPlant;
  plant.plantCode = 40;
  plant.heatUnits = 1500;
  plant.cnop = 70;
  NutrientFlows flows;
  applyOperation(plant, f.hru, f.in, day, flows);
  EXPECT_TRUE(f.hru.plant.growing);
  EXPECT_GT(f.hru.plant.biomass, 0);
  EXPECT_GT(f.hru.litter.mass, 0) << "and a litter layer";
  EXPECT_EQ(f.hru.cn2, 70);
  f.hru.plant.biomass = 3000;
  f.hru.plant.phuFraction = 1;
  applyOperation(plant, f.hru, f.in, day, flows);
  EXPECT_EQ(f.hru.plant.biomass, 3000);
  EXPECT_EQ(f.hru.plant.phuFraction, 0) << "a new season";
}

TEST(Dormancy, BmDieoffGoesToStandingDeadAndTheRestRests) {
  Field f;
  f.hru.plant.phuFraction = 1;
  f.hru.plant.laiSeasonMax = 3;
  f.in.crops[40].dieOff = 0.1;
  f.in.crops[40].laiMin = 0.5;
  EXPECT_TRUE(updateDormancy(f.hru, 9.5, 10.3));
  EXPECT_TRUE(f.hru.plant.dormant);
  EXPECT_NEAR(f.hru.plant.biomass, 1800, 1e-9) << "the sward rests, still standing";
  EXPECT_NEAR(f.hru.plant.standingDead.mass, 200, 1e-9) << "BM_DIEOFF to standing dead";
  EXPECT_NEAR(f.hru.storedN(), 40, 1e-9) << "N is kept";
  EXPECT_NEAR(f.hru.storedP(), 5, 1e-9) << "P is kept";
  EXPECT_NEAR(f.hru.plant.lai, 0.5, 1e-12) << "leaf area down to ALAI_MIN";
  EXPECT_FALSE(updateDormancy(f.hru, 9.6, 10.3)) << "only on the first short day";
  EXPECT_NEAR(f.hru.plant.biomass, 1800, 1e-9);
  updateDormancy(f.hru, 11, 10.3);
  EXPECT_FALSE(f.hru.plant.dormant);
}

TEST(Fertiliser, BringsItsNAndPButNoResidueMat) {
  // Dung and litter add their N and P (mineral N as nitrate, mineral P to
  // the labile pool, organic half fresh, half humic) in the shares given;
  // the rest of their mass is not counted as a cover of residue.
  const FertRecord cases[] = {
      {45, "BEEF-FR", 0.010, 0.004, 0.030, 0.007, 0.99},
      {56, "LITTR-P", 0, 0.286, 0, 0.714, 0},
      {1, "Elem-N", 1, 0, 0, 0, 0},
  };
  for (const auto& fert : cases) {
    Field f;
    Applied a = applyFertiliser(f.hru.layers, fert, 100, 0.8);
    EXPECT_NEAR(a.nitrogen, 100 * (fert.mineralN + fert.organicN), 1e-9) << fert.name;
    EXPECT_NEAR(a.phosphorus, 100 * (fert.mineralP + fert.organicP), 1e-9) << fert.name;
    const Layer& top = f.hru.layers[0];
    EXPECT_NEAR(top.nitrate, 80 * fert.mineralN, 1e-9) << fert.name;
    EXPECT_NEAR(top.labileP, 80 * fert.mineralP, 1e-9) << fert.name;
    EXPECT_NEAR(top.orgNFresh + top.orgNActive, 80 * fert.organicN, 1e-9) << fert.name;
    EXPECT_NEAR(top.orgPFresh + top.orgPHumic, 80 * fert.organicP, 1e-9) << fert.name;
    EXPECT_NEAR(f.hru.layers[1].labileP, 20 * fert.mineralP, 1e-9) << fert.name;
    EXPECT_EQ(top.residue, 0) << fert.name;
    EXPECT_EQ(f.hru.layers[1].residue, 0) << fert.name;
  }
}

}  // namespace
}  // namespace swat
