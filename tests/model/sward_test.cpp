// The sward's dead matter and its cover: senescence and frost to standing
// dead, the fall to litter and its decomposition, the ground cover of live
// and dead matter and the pasture C factor of Agriculture Handbook 537; and
// the run's refusal of a value that is not a number.
#include "model/sward.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "model/erosion.h"
#include "model/format.h"
#include "model/simulation.h"

namespace swat {
namespace {

TEST(PastureCoverFactor, FollowsAh537Table10ForGrassCover) {
  // Table 10, no appreciable canopy, cover at the surface of type G.
  const struct {
    double cover, c;
  } table[] = {{0, 0.45},    {0.2, 0.20},   {0.4, 0.10}, {0.6, 0.042},
               {0.8, 0.013}, {0.95, 0.003}, {1.0, 0.003}};
  for (const auto& row : table)
    EXPECT_NEAR(pastureCoverFactor(row.cover), row.c, 1e-12) << row.cover;
  // Log-linear between the listed covers: the geometric mean midway.
  EXPECT_NEAR(pastureCoverFactor(0.7), std::sqrt(0.042 * 0.013), 1e-12);
  double previous = 1;
  for (double g = 0; g <= 1.0; g += 0.01) {
    double c = pastureCoverFactor(g);
    EXPECT_LE(c, previous) << "more cover, never more erosion: " << g;
    previous = c;
  }
  EXPECT_NEAR(pastureCoverFactor(-0.5), 0.45, 1e-12);
  EXPECT_NEAR(pastureCoverFactor(2), 0.003, 1e-12);
}

TEST(SwardGroundCover, RandomPiecesCoverAsGregorysEquation) {
  EXPECT_EQ(swardGroundCover(0), 0);
  EXPECT_NEAR(swardGroundCover(1000), 1 - std::exp(-1.2), 1e-12) << "about 70 % at 1 t/ha";
  EXPECT_NEAR(swardGroundCover(3000), 1 - std::exp(-3.6), 1e-12);
  EXPECT_EQ(swardGroundCover(-5), 0);
}

TEST(ShootDeath, LeavesAgeWithThermalTimeAndFrostKills) {
  // Ageing: (Tmean - TBASE) / 500 deg C d a day; none at or below TBASE.
  EXPECT_NEAR(shootDeathShare(22, 15, 12), 10.0 / 500, 1e-12);
  EXPECT_EQ(shootDeathShare(10, 2, 12), 0);
  // Frost: 1 % at -5 deg C and 5 % at -15 deg C (EPIC's frost curve).
  EXPECT_NEAR(shootDeathShare(-2, -5, 12), 0.01, 1e-9);
  EXPECT_NEAR(shootDeathShare(-8, -15, 12), 0.05, 1e-9);
  EXPECT_GT(shootDeathShare(-10, -25, 12), 0.05);
  // Both together strike the same shoots independently.
  double both = shootDeathShare(14, -5, 4);
  EXPECT_NEAR(both, 1 - (1 - 10.0 / 500) * (1 - 0.01), 1e-9);
}

struct Sward {
  CropRecord crop;
  HruState hru;
  Sward() {
    crop.landCoverClass = 6;
    crop.tbase = 12;
    hru.layers.resize(2);
    hru.layers[0].thick = 10;
    hru.layers[1].top = 10;
    hru.layers[1].thick = 990;
    hru.plant.crop = &crop;
    hru.plant.growing = true;
    hru.plant.biomass = 3000;
    hru.plant.nitrogen = 60;
    hru.plant.phosphorus = 8;
    hru.plant.lai = 3;
    hru.plant.phuFraction = 0.5;  // a third of the biomass in the roots
  }
};

TEST(Senescence, LiveShootsDieToStandingDeadWithTheirNutrients) {
  Sward s;
  double above = s.hru.plant.aboveGround();
  senesce(s.hru, 22, 15);  // 2 % of the shoots
  EXPECT_NEAR(s.hru.plant.standingDead.mass, above * 0.02, 1e-9);
  EXPECT_NEAR(s.hru.plant.biomass, 3000 - above * 0.02, 1e-9);
  // The plant withdraws half the N and 52 % of the P of the dying leaves.
  EXPECT_NEAR(s.hru.plant.standingDead.nitrogen, 0.5 * 60 * above * 0.02 / 3000, 1e-9);
  EXPECT_NEAR(s.hru.plant.standingDead.phosphorus, 0.48 * 8 * above * 0.02 / 3000, 1e-9);
  EXPECT_NEAR(s.hru.storedN(), 60, 1e-9);
  EXPECT_NEAR(s.hru.storedP(), 8, 1e-9);
  EXPECT_LT(s.hru.plant.lai, 3) << "the leaves that die take their leaf area";

  Sward annual;
  annual.crop.landCoverClass = 4;
  senesce(annual.hru, 22, 15);
  EXPECT_EQ(annual.hru.plant.standingDead.mass, 0) << "only swards are handled so";
}

TEST(Litter, StandingDeadFallsAndLitterDecomposesIntoTheTopLayer) {
  Sward s;
  s.hru.plant.standingDead = Matter{1000, 10, 2};
  s.hru.litter = Matter{2000, 30, 4};
  double n0 = s.hru.storedN(), p0 = s.hru.storedP();
  fallAndDecompose(s.hru, 1.0);
  EXPECT_NEAR(s.hru.plant.standingDead.mass, 1000 * (1 - kDeadFallRate), 1e-9);
  double decayed = (2000 + 1000 * kDeadFallRate) * kLitterDecayRate;
  EXPECT_NEAR(s.hru.litter.mass, 2000 + 1000 * kDeadFallRate - decayed, 1e-9);
  EXPECT_GT(s.hru.layers[0].orgNFresh, 0);
  EXPECT_GT(s.hru.layers[0].orgPFresh, 0);
  EXPECT_NEAR(s.hru.storedN(), n0, 1e-9) << "N moves, none is lost";
  EXPECT_NEAR(s.hru.storedP(), p0, 1e-9) << "P moves, none is lost";

  Sward cold;
  cold.hru.litter = Matter{2000, 30, 4};
  fallAndDecompose(cold.hru, 0);
  EXPECT_EQ(cold.hru.litter.mass, 2000) << "no decomposition in frozen or dry soil";
}

TEST(NonFiniteValues, StopTheRunWithTheQuantityAndTheDay) {
  HruState hru;
  hru.layers.resize(1);
  Values day{};
  EXPECT_NO_THROW(checkFiniteDay(day, 1980, 12));
  EXPECT_NO_THROW(checkFiniteState(hru, 1980, 12));
  day[SURQ] = std::numeric_limits<double>::quiet_NaN();
  try {
    checkFiniteDay(day, 1980, 12);
    FAIL() << "a NaN runoff must stop the run";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("SURQ"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("day 12 of 1980"), std::string::npos) << e.what();
  }
  day[SURQ] = 0;
  day[SOLP] = -std::numeric_limits<double>::infinity();
  EXPECT_THROW(checkFiniteDay(day, 1980, 12), std::runtime_error);
  hru.layers[0].labileP = std::numeric_limits<double>::infinity();
  EXPECT_THROW(checkFiniteState(hru, 1980, 13), std::runtime_error) << "a state value too";
  hru.layers[0].labileP = 0;
  hru.litter.mass = -std::numeric_limits<double>::infinity();
  EXPECT_THROW(checkFiniteState(hru, 1980, 14), std::runtime_error);

  // The writer refuses such a value rather than printing it as a number.
  EXPECT_THROW(field10(std::numeric_limits<double>::quiet_NaN()), std::domain_error);
  EXPECT_THROW(field10(std::numeric_limits<double>::infinity()), std::domain_error);
  EXPECT_EQ(field10(1.5), "     1.500");
}

}  // namespace
}  // namespace swat
