#include "pedotransfer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "detmath.h"

namespace zel::datagen {
namespace {

Horizon horizon(double sand, double clay, double organicMatter) {
  Horizon h;
  h.sand = sand;
  h.clay = clay;
  h.silt = 100 - sand - clay;
  h.organicCarbon = organicMatter / 1.724;
  return h;
}

// Saxton and Rawls (2006), table 3: texture classes at 2.5 % organic matter,
// normal density, no gravel.
TEST(SaxtonRawls, ReproducesThePublishedTextureClassTable) {
  struct Row {
    const char* cls;
    double sand, clay, density, availWater, ksat;
  };
  const Row rows[] = {{"sand", 88, 5, 1.43, 0.05, 108.1},
                      {"loamy sand", 80, 5, 1.43, 0.07, 96.7},
                      {"sandy loam", 65, 10, 1.46, 0.10, 50.3},
                      {"loam", 40, 20, 1.43, 0.14, 15.5},
                      {"silt loam", 20, 15, 1.38, 0.20, 16.1},
                      {"silt", 10, 5, 1.38, 0.25, 22.0},
                      {"sandy clay loam", 60, 25, 1.50, 0.10, 11.3},
                      {"clay loam", 30, 35, 1.39, 0.14, 4.3},
                      {"silty clay loam", 10, 35, 1.30, 0.17, 5.7},
                      {"silty clay", 10, 45, 1.26, 0.14, 3.7},
                      {"clay", 20, 50, 1.30, 0.12, 1.6}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.cls);
    const Hydraulics h = saxtonRawls(horizon(r.sand, r.clay, 2.5));
    EXPECT_NEAR(h.bulkDensity, r.density, 0.006);
    EXPECT_NEAR(h.availWater, r.availWater, 0.006);
    EXPECT_NEAR(h.ksat, r.ksat, 0.06);
  }
}

TEST(SaxtonRawls, DenseHorizonsAreDenserAndSlower) {
  Horizon loose = horizon(20, 25, 0.3);
  Horizon dense = loose;
  dense.densityFactor = 1.12;
  const Hydraulics a = saxtonRawls(loose);
  const Hydraulics b = saxtonRawls(dense);
  EXPECT_NEAR(b.bulkDensity, 1.12 * a.bulkDensity, 1e-12);
  EXPECT_LT(b.availWater, a.availWater);
  EXPECT_LT(b.ksat, a.ksat / 5);
  EXPECT_GT(b.ksat, 0.0);
}

TEST(SaxtonRawls, RockFragmentsHoldNoWaterAndNarrowTheFlow) {
  Horizon fine = horizon(25, 18, 1.0);
  Horizon cherty = fine;
  cherty.rock = 50;
  const Hydraulics a = saxtonRawls(fine);
  const Hydraulics b = saxtonRawls(cherty);
  EXPECT_NEAR(b.availWater, a.availWater / 2, 1e-12);
  EXPECT_DOUBLE_EQ(b.bulkDensity, a.bulkDensity);  // of the fine earth
  EXPECT_LT(b.ksat, a.ksat);
}

TEST(TextureClass, FollowsTheUsdaTriangle) {
  struct Row {
    double clay, silt;
    const char* cls;
  };
  const Row rows[] = {{3, 5, "S"},      {6, 15, "LS"}, {10, 25, "SL"},  {20, 40, "L"},
                      {15, 65, "SIL"},  {5, 88, "SI"}, {25, 10, "SCL"}, {33, 35, "CL"},
                      {33, 55, "SICL"}, {40, 5, "SC"}, {45, 45, "SIC"}, {60, 20, "C"}};
  for (const Row& r : rows)
    EXPECT_STREQ(textureClass(r.clay, r.silt, 100 - r.clay - r.silt), r.cls)
        << r.clay << "/" << r.silt;
}

TEST(UsleK, SiltErodesMostSandLeastAndOrganicMatterProtects) {
  const double silt = usleK(horizon(10, 5, 2.5));
  const double siltLoam = usleK(horizon(20, 15, 2.5));
  const double sand = usleK(horizon(88, 5, 2.5));
  EXPECT_GT(silt, siltLoam);
  EXPECT_GT(siltLoam, sand);
  EXPECT_LT(usleK(horizon(20, 15, 5.0)), siltLoam);
  EXPECT_GT(sand, 0.0);
  EXPECT_LT(silt, 0.65);
}

// The stated class bounds the estimate: limits 0.0015, 0.06, 0.2, 0.6, 2, 6, 20 in/h.
TEST(KsatWithinClass, KeepsAnEstimateInsideTheStatedClassAndMovesOneOutside) {
  const struct {
    double ksat;
    Permeability stated;
    double expected;  // mm/h
  } cases[] = {
      {0.19, Permeability::Moderate, 15.24},   // a cherty subsoil estimated far too slow
      {30.0, Permeability::Moderate, 30.0},    // inside: kept
      {80.0, Permeability::Moderate, 50.8},    // too fast for the class
      {0.16, Permeability::Slow, 1.524},       // a fragipan below "slow"
      {1.88, Permeability::VerySlow, 1.524},   // above "very slow"
      {900.0, Permeability::Rapid, 508.0},     // the class's upper limit, 20 in/h
      {0.001, Permeability::VerySlow, 0.0381}  // and its lowest, 0.0015 in/h
  };
  for (const auto& c : cases)
    EXPECT_NEAR(ksatWithinClass(c.ksat, c.stated), c.expected, 1e-9) << c.ksat;
}

// Agriculture Handbook 703, eq. 3-5, worked by hand for CAPTINA's surface (clay 15, silt
// 68, sand 17 %): ln Dg = (15 ln 0.001 + 68 ln 0.026 + 17 ln 1.025) / 100 = -3.5138,
// log10 Dg = -1.5260, z = (-1.5260 + 1.659) / 0.7101 = 0.1873,
// K = 0.0034 + 0.0405 exp(-z^2 / 2) = 0.04320 SI = 0.328 in US customary units.
TEST(ParticleSizeK, FollowsTheHandbookEquationForEveryTexture) {
  Horizon captina = horizon(17, 15, 2.07);
  EXPECT_NEAR(particleSizeK(captina), 0.328, 0.001);
  // Silts erode most; coarse sands and heavy clays far less.
  EXPECT_GT(particleSizeK(captina), particleSizeK(horizon(85, 5, 2)));
  EXPECT_GT(particleSizeK(captina), particleSizeK(horizon(10, 60, 2)));
  EXPECT_LT(particleSizeK(horizon(2, 2, 2)), 0.65) << "a pure silt stays within K's range";
}

// Wischmeier and Smith (1978), the example printed with the nomograph: 65 % silt + very fine
// sand, 5 % sand coarser than 0.1 mm (so 30 % clay), 2.8 % organic matter, fine granular
// structure (2), slow to moderate permeability (4): K = 0.31.
TEST(NomographK, ReproducesTheHandbookExample) {
  Horizon h = horizon(15, 30, 2.8);  // sand 15 = 10 very fine + 5 coarser
  h.veryFineSand = 10;
  EXPECT_NEAR(nomographK(h, Structure::FineGranular, Permeability::ModeratelySlow), 0.31, 0.002);
}

TEST(NomographK, StructureAndPermeabilityStepsAndTheOrganicMatterLimit) {
  Horizon h = horizon(20, 18, 2.0);
  h.veryFineSand = 10;
  const double base = nomographK(h, Structure::FineGranular, Permeability::Moderate);
  // Each structure class adds 0.0325, each permeability class 0.025.
  EXPECT_NEAR(nomographK(h, Structure::Blocky, Permeability::Moderate) - base, 0.065, 1e-12);
  EXPECT_NEAR(nomographK(h, Structure::FineGranular, Permeability::VerySlow) - base, 0.075, 1e-12);
  EXPECT_NEAR(base - nomographK(h, Structure::VeryFineGranular, Permeability::Moderate), 0.0325,
              1e-12);
  // Very fine sand erodes like silt.
  Horizon coarser = h;
  coarser.veryFineSand = 0;
  EXPECT_LT(nomographK(coarser, Structure::FineGranular, Permeability::Moderate), base);
  // The nomograph ends at 4 % organic matter: more does not lower K further.
  Horizon rich = horizon(20, 18, 4.0), richer = horizon(20, 18, 7.0);
  rich.veryFineSand = richer.veryFineSand = 10;
  EXPECT_DOUBLE_EQ(nomographK(richer, Structure::FineGranular, Permeability::Moderate),
                   nomographK(rich, Structure::FineGranular, Permeability::Moderate));
  EXPECT_LT(nomographK(rich, Structure::FineGranular, Permeability::Moderate), base);
  // A coarse, rapidly permeable sand does not go below zero.
  Horizon sand = horizon(95, 2, 0.5);
  EXPECT_GE(nomographK(sand, Structure::VeryFineGranular, Permeability::Rapid), 0.0);
}

TEST(PermeabilityClass, UsesTheInchPerHourLimits) {
  struct Row {
    double mmPerHour;
    Permeability cls;
  };
  const Row rows[] = {{0.5, Permeability::VerySlow},
                      {1.53, Permeability::Slow},
                      {5.0, Permeability::Slow},
                      {5.09, Permeability::ModeratelySlow},
                      {15.2, Permeability::ModeratelySlow},
                      {15.3, Permeability::Moderate},
                      {50.7, Permeability::Moderate},
                      {50.9, Permeability::ModeratelyRapid},
                      {152.5, Permeability::Rapid}};
  for (const Row& r : rows) EXPECT_EQ(permeabilityClass(r.mmPerHour), r.cls) << r.mmPerHour;
}

TEST(DetMath, AgreesWithTheLibraryToTheLastDigitsOverTheRangeUsed) {
  for (double x = 1e-12; x < 1e6; x *= 1.37) {
    const double ref = std::log(x);
    EXPECT_NEAR(detLog(x), ref, 1e-14 * std::fmax(1.0, std::fabs(ref))) << x;
  }
  for (double x = -40; x < 40; x += 0.173) EXPECT_NEAR(detExp(x) / std::exp(x), 1.0, 1e-14) << x;
  EXPECT_NEAR(detPow(0.04, 2.82), std::pow(0.04, 2.82), 1e-15);
  EXPECT_EQ(detLog(1.0), 0.0);
  EXPECT_EQ(detExp(0.0), 1.0);
}

}  // namespace
}  // namespace zel::datagen
