// Scheduled operations on the field's state.
#include "operations.h"

#include <gtest/gtest.h>

#include "nutrients.h"
#include "plant.h"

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
  applyOperation(grazing(28, 7, 9, 2), f.hru, f.in, day);
  grazeDay(f.hru, 500, day);
  EXPECT_NEAR(f.hru.plant.biomass, 2000 - 35, 1e-9);
  // Trampled biomass becomes residue, and so does the dung besides its N and P.
  EXPECT_NEAR(f.hru.layers[0].residue, 7 + 9 * (1 - 0.051), 1e-9);
  EXPECT_NEAR(day[NGRZ], 9 * 0.040, 1e-12);
  EXPECT_NEAR(day[PGRZ], 9 * 0.011, 1e-12);
  EXPECT_LT(f.hru.plant.lai, 2);
  grazeDay(f.hru, 500, day);
  grazeDay(f.hru, 500, day);
  EXPECT_NEAR(f.hru.plant.biomass, 2000 - 70, 1e-9) << "the period lasts its days";
}

TEST(Grazing, StopsAtTheMinimumBiomassAndIsSuspendedBelowIt) {
  Field f;
  Values day{};
  applyOperation(grazing(28, 7, 9, 30), f.hru, f.in, day);
  grazeDay(f.hru, 1980, day);
  EXPECT_NEAR(f.hru.plant.biomass, 1980, 1e-9) << "never below the minimum";
  Values next{};
  grazeDay(f.hru, 1980, next);
  EXPECT_NEAR(f.hru.plant.biomass, 1980, 1e-9);
  EXPECT_EQ(next[NGRZ], 0) << "no animals, no manure";
}

TEST(HayCut, TakesTheHarvestedShareAndLeavesTheRestAsResidue) {
  Field f;
  Values day{};
  Operation cut;
  cut.code = kHarvest;
  cut.harvestIndex = 0.9;
  cut.harvestEfficiency = 0.9;
  double above = f.hru.plant.aboveGround();
  applyOperation(cut, f.hru, f.in, day);
  EXPECT_NEAR(day[YLD], above * 0.81 / 1000, 1e-9);
  EXPECT_NEAR(f.hru.layers[0].residue, above * 0.09, 1e-9);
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
  applyOperation(op, f.hru, f.in, day);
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
  applyOperation(plant, f.hru, f.in, day);
  EXPECT_TRUE(f.hru.plant.growing);
  EXPECT_GT(f.hru.plant.biomass, 0);
  EXPECT_GT(f.hru.layers[0].residue, 0);
  EXPECT_EQ(f.hru.cn2, 70);
  f.hru.plant.biomass = 3000;
  f.hru.plant.phuFraction = 1;
  applyOperation(plant, f.hru, f.in, day);
  EXPECT_EQ(f.hru.plant.biomass, 3000);
  EXPECT_EQ(f.hru.plant.phuFraction, 0) << "a new season";
}

TEST(Dormancy, TopsDieBackToStandingDead) {
  Field f;
  f.hru.plant.phuFraction = 1;
  f.hru.plant.laiSeasonMax = 3;
  double above = f.hru.plant.aboveGround();
  EXPECT_TRUE(updateDormancy(f.hru, 9.5, 10.3));
  EXPECT_TRUE(f.hru.plant.dormant);
  EXPECT_NEAR(f.hru.plant.standingDead, above, 1e-9) << "the dead tops still stand";
  EXPECT_NEAR(f.hru.layers[0].residue, 0.1 * (2000 - above), 1e-9) << "BM_DIEOFF of the rest";
  EXPECT_NEAR(f.hru.plant.biomass + f.hru.plant.standingDead + f.hru.layers[0].residue, 2000, 1e-9);
  EXPECT_NEAR(f.hru.plant.nitrogen + f.hru.plant.deadN + f.hru.layers[0].orgNFresh, 40, 1e-9);
  EXPECT_FALSE(updateDormancy(f.hru, 9.6, 10.3)) << "only on the first short day";
  updateDormancy(f.hru, 11, 10.3);
  EXPECT_FALSE(f.hru.plant.dormant);
}

TEST(Dormancy, StandingDeadFallsToTheSurfaceDayByDay) {
  Field f;
  f.hru.plant.standingDead = 1000;
  f.hru.plant.deadN = 10;
  f.hru.plant.deadP = 2;
  dropStandingDead(f.hru);
  EXPECT_NEAR(f.hru.layers[0].residue, 1000 * kStandingDeadFall, 1e-9);
  EXPECT_NEAR(f.hru.layers[0].orgNFresh, 10 * kStandingDeadFall, 1e-12);
  EXPECT_NEAR(f.hru.layers[0].orgPFresh, 2 * kStandingDeadFall, 1e-12);
  for (int day = 1; day < 365; ++day) dropStandingDead(f.hru);
  EXPECT_NEAR(f.hru.plant.standingDead + f.hru.layers[0].residue, 1000, 1e-9) << "mass is kept";
  EXPECT_LT(f.hru.plant.standingDead, 200) << "most has fallen within a year";
  EXPECT_GT(f.hru.plant.standingDead, 0);
}

TEST(Fertiliser, ManureMatterCoversTheSurfaceAsResidue) {
  // Organic fertilisers bring their mass besides N and P as residue; records
  // that are nutrient amounts only, or mineral, bring none.
  const struct {
    FertRecord fert;
    double residuePerKg;
  } cases[] = {
      {{45, "BEEF-FR", 0.010, 0.004, 0.030, 0.007, 0.99}, 0.949},
      {{56, "LITTR-P", 0, 0.286, 0, 0.714, 0}, 0},
      {{1, "Elem-N", 1, 0, 0, 0, 0}, 0},
      {{9, "UREA", 0.46, 0, 0, 0, 0}, 0},
  };
  for (const auto& c : cases) {
    Field f;
    applyFertiliser(f.hru.layers, c.fert, 100, 0.8);
    EXPECT_NEAR(f.hru.layers[0].residue, 80 * c.residuePerKg, 1e-9) << c.fert.name;
    EXPECT_NEAR(f.hru.layers[1].residue, 20 * c.residuePerKg, 1e-9) << c.fert.name;
  }
}

}  // namespace
}  // namespace swat
