#include "model/simulation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "model/calendar.h"
#include "model/climate.h"
#include "model/erosion.h"
#include "model/groundwater.h"
#include "model/nutrients.h"
#include "model/operations.h"
#include "model/plant.h"
#include "model/runoff.h"
#include "model/snow.h"
#include "model/soilwater.h"
#include "model/sward.h"
#include "model/units.h"

namespace swat {

namespace {

// Decay of the sediment yield with the snow pack's water, 1/inch.
const double kSnowShieldPerInch = 3;

// The project's soil temperature scheme (no published source: a first-order
// lag of the air, SWAT's own scheme being a damped depth function): each day
// the top soil moves the share kSoilTempResponse (1/day) of the way to its
// surface temperature, the day's mean air temperature, or under a pack deeper
// than kInsulatingSnowMm (mm of water) the share kSnowSurfaceShare of the air
// temperature above freezing.
const double kSoilTempResponse = 0.15;
const double kInsulatingSnowMm = 10;
const double kSnowSurfaceShare = 0.2;

// Dormancy of perennials (SWAT theoretical documentation, dormancy): the day
// length threshold is the shortest day plus 1 h poleward of 40 deg, (lat -
// 20) / 20 h between 20 and 40 deg and nothing nearer the equator.
const double kDormancyFullMarginLatitude = 40;  // deg
const double kDormancyNoMarginLatitude = 20;    // deg
const double kDormancyFullMarginHours = 1;

// Fixed facts of the field, worked out once.
struct Field {
  double areaKm2 = 0, areaHa = 0;
  double tconc = 0, ls = 0, usleK = 0, rock = 0;
  double fieldCap = 0, saturation = 0;
  double dormancyDayLength = 0;
};

Field fieldOf(const Inputs& in, const std::vector<Layer>& layers) {
  Field f;
  f.areaKm2 = in.hru.fraction * in.basin.areaKm2;
  f.areaHa = f.areaKm2 * 100;
  f.tconc = timeOfConcentration(in.hru.slopeLength, in.hru.slope, in.hru.manningN, f.areaKm2);
  f.ls = lsFactor(in.hru.slopeLength, in.hru.slope);
  f.usleK = in.soil.layers.front().usleK;
  f.rock = rockFactor(in.soil.layers.front().rock);
  for (const Layer& l : layers) {
    f.fieldCap += l.fieldCap;
    f.saturation += l.saturation;
  }
  // Perennials rest while the day is within a latitude-dependent margin of the shortest day.
  double lat = std::fabs(in.weather.latitude);
  double margin = lat > kDormancyFullMarginLatitude
                      ? kDormancyFullMarginHours
                      : (lat > kDormancyNoMarginLatitude
                             ? kDormancyFullMarginHours * (lat - kDormancyNoMarginLatitude) /
                                   (kDormancyFullMarginLatitude - kDormancyNoMarginLatitude)
                             : 0.0);
  f.dormancyDayLength = shortestDay(in.weather.latitude) + margin;
  return f;
}

// The day's hydrology, sediment and nutrients for the HRU.
class Day {
 public:
  Day(const Inputs& in, const Field& field, HruState& hru, const CurveNumberSet& cn)
      : in_(in), b_(in.basin), field_(field), hru_(hru), cn_(cn) {}

  void run(const DayWeather& w, Values& v) {
    SunDay sun = sunOnDay(in_.weather.latitude, w.day);
    double radiation = solarRadiation(sun.extraterrestrial, w.tmax, w.tmin);
    double pet = hargreavesPet(sun.extraterrestrial, w.tmax, w.tmin);
    double tav = (w.tmax + w.tmin) / 2;
    v[PRECIP] += w.precip;
    v[PET] += pet;

    SnowDay snow = snowDay(hru_, b_, w.precip, w.tmax, w.tmin, w.day);
    v[SNOFALL] += snow.snowfall;
    v[SNOMELT] += snow.melt;

    // Surface runoff by the curve number with retention following soil water.
    double water = snow.rain + snow.melt;
    double runoff = surfaceRunoff(water, retention(cn_, hru_.profileWater()));
    WaterRouting routing =
        routeSoilWater(hru_.layers, water - runoff, in_.hru.slope, in_.hru.slopeLength);
    v[SURQ] += runoff;
    v[LATQ] += routing.lateralTotal;
    v[PERC] += routing.bottomPercolation;

    // Evapotranspiration: snow first, then soil and plant as leaf area and cover allow.
    PlantState& plant = hru_.plant;
    Layer& top = hru_.layers.front();
    // The sward covers the soil with its live and dead tops, the litter and the
    // residue in the soil's top.
    double deadCover = plant.standingDead.mass + hru_.litter.mass + top.residue;
    double cover = plant.aboveGround() + deadCover;
    double transpDemand = potentialTranspiration(pet, plant.lai);
    double soilDemand = pet * (1 - soilCoverShare(cover));
    if (soilDemand + transpDemand > pet && soilDemand > 0)
      soilDemand = std::min(soilDemand, soilDemand * pet / (soilDemand + transpDemand));
    double sublimation = std::min(hru_.snow, soilDemand);
    hru_.snow -= sublimation;
    soilDemand -= sublimation;
    double evaporated = evaporateSoil(hru_.layers, soilDemand, b_.esco);
    double transpired = plantWaterUptake(hru_.layers, transpDemand, plant.rootDepth, b_.epco);
    v[ET] += sublimation + evaporated + transpired;

    AquiferDay aq = aquiferDay(hru_, routing.bottomPercolation, pet);
    v[GW_RCHG] += aq.recharge;
    v[DA_RCHG] += aq.deep;
    v[REVAP] += aq.revap;
    v[GW_Q] += aq.baseflow;
    v[WYLD] += runoff + routing.lateralTotal + aq.baseflow;

    // Soil temperature lags the air; a snow pack keeps it near freezing.
    double surfaceTemp =
        hru_.snow > kInsulatingSnowMm ? std::max(tav, 0.0) * kSnowSurfaceShare : tav;
    hru_.soilTemp += kSoilTempResponse * (surfaceTemp - hru_.soilTemp);

    // Erosion: MUSLE with the day's peak rate. The C factor of a sward from
    // its ground cover (AH-537's pasture table), never below the plant's
    // minimum C; of other plants and bare soil from the cover of the standing
    // plant and the dead matter, towards the plant's minimum C.
    double halfHour = halfHourRainShare(water);
    double cMin = plant.crop ? plant.crop->usleCmin : kBareSoilC;
    double cFactor =
        plant.perennial()
            ? std::max(cMin, pastureCoverFactor(swardGroundCover(plant.aboveGround() + deadCover)))
            : coverFactor(erosionCover(plant.biomass, deadCover), cMin);
    double sediment = 0;
    if (runoff > 0) {
      double peak = peakRunoffRate(runoff, field_.areaKm2, field_.tconc, halfHour);
      sediment = musle(runoff, peak, field_.areaHa, field_.usleK, cFactor, b_.usleP, field_.ls,
                       field_.rock);
      // A snow pack shields the soil: exp(-3 snow water inches) (SWAT
      // theoretical documentation, snow cover effect on erosion).
      if (hru_.snow > 0) sediment *= std::exp(-kSnowShieldPerInch * hru_.snow / kMmPerInch);
    }
    double sedimentPerHa = sediment / field_.areaHa;
    v[SYLD] += sedimentPerHa;
    v[USLE] += usle(snow.rain, halfHourRainShare(snow.rain), field_.usleK, cFactor, b_.usleP,
                    field_.ls, field_.rock);

    // Plant growth; shoots die to standing dead, which falls to the litter.
    updateDormancy(hru_, sun.dayLength, field_.dormancyDayLength);
    GrowthDay g = growPlant(hru_, b_, tav, radiation, transpired, transpDemand);
    senesce(hru_, tav, w.tmin);
    fallAndDecompose(hru_, decompositionFactor(top, hru_.soilTemp));
    v[NUP] += g.nUptake;
    v[PUP] += g.pUptake;
    v[W_STRS] += g.waterStress;
    v[TMP_STRS] += g.tempStress;
    v[N_STRS] += g.nStress;
    v[P_STRS] += g.pStress;

    // Nutrients: rain N, cycling, and what the water and sediment carry off.
    double rainN = 0.01 * b_.rcn * w.precip;
    top.nitrate += rainN;
    v[NRAIN] += rainN;
    CyclingDay c = cycleNutrients(hru_.layers, b_, hru_.soilTemp);
    v[F_MN] += c.freshToMineralN;
    v[A_MN] += c.activeToMineralN;
    v[A_SN] += c.activeToStableN;
    v[DNIT] += c.denitrified;
    v[F_MP] += c.freshToLabileP;
    v[AO_LP] += c.humicToLabileP;
    v[L_AP] += c.labileToActiveP;
    v[A_SP] += c.activeToStableP;
    NitrateDay no3 = moveNitrate(hru_.layers, routing, runoff, in_.soil.anionExclusion, b_.nperco);
    v[NSURQ] += no3.surface;
    v[NLATQ] += no3.lateral;
    v[NO3L] += no3.leached;
    hru_.aquiferNitrate += no3.leached;
    double storedWater = hru_.shallowAquifer + aq.baseflow;
    double toStream = storedWater > 0 ? hru_.aquiferNitrate * aq.baseflow / storedWater : 0;
    hru_.aquiferNitrate -= toStream;
    v[NO3GW] += toStream;
    percolatePhosphorus(hru_.layers, routing, b_.pperco);
    v[SOLP] += solublePhosphorusRunoff(top, runoff, b_.phoskd);
    double enrichment = enrichmentRatio(sediment, field_.areaHa, runoff, b_.erorgp);
    SedimentNutrients sn = sedimentNutrients(top, sedimentPerHa, enrichment);
    v[ORGN] += sn.organicN;
    v[ORGP] += sn.organicP;
    v[SEDP] += sn.mineralP;
  }

 private:
  const Inputs& in_;
  const BasinParams& b_;
  const Field& field_;
  HruState& hru_;
  const CurveNumberSet& cn_;
};

void setStates(const HruState& hru, Values& v) {
  v[SW] = hru.profileWater();
  v[SA_ST] = hru.shallowAquifer;
  v[DA_ST] = hru.deepAquifer;
  v[BIOM] = hru.plant.biomass / 1000;
  v[LAI] = hru.plant.lai;
}

void addInto(Values& total, const Values& part) {
  for (int c = 0; c < kColumnCount; ++c) {
    if (!kColumns[c].state) total[c] += part[c];
  }
}

}  // namespace

namespace {

[[noreturn]] void failNonFinite(const std::string& what, int year, int dayOfYear) {
  throw std::runtime_error("non-finite " + what + " on day " + std::to_string(dayOfYear) + " of " +
                           std::to_string(year));
}

}  // namespace

void checkFiniteDay(const Values& day, int year, int dayOfYear) {
  // One sum carries any NaN or infinity (0 x inf is NaN); the culprit is
  // looked for only then.
  double probe = 0;
  for (double x : day) probe += 0 * x;
  if (std::isfinite(probe)) return;
  for (int c = 0; c < kColumnCount; ++c) {
    if (!std::isfinite(day[c]))
      failNonFinite(std::string("value of ") + kColumns[c].heading, year, dayOfYear);
  }
}

void checkFiniteState(const HruState& hru, int year, int dayOfYear) {
  const PlantState& p = hru.plant;
  const double state[] = {hru.snow,
                          hru.snowTemp,
                          hru.soilTemp,
                          hru.shallowAquifer,
                          hru.deepAquifer,
                          hru.aquiferNitrate,
                          hru.profileWater(),
                          hru.storedN(),
                          hru.storedP(),
                          p.biomass,
                          p.lai,
                          p.phuFraction,
                          p.standingDead.mass,
                          hru.litter.mass};
  double probe = 0;
  for (double x : state) probe += 0 * x;
  if (!std::isfinite(probe)) failNonFinite("state of the field", year, dayOfYear);
}

Simulation simulate(const Inputs& in) {
  Simulation sim;
  HruState hru;
  hru.layers = initialLayers(in.soil, in.chem, in.basin);
  hru.cn2 = in.management.cn2;
  hru.soilTemp = in.weather.days.empty()
                     ? 0
                     : (in.weather.days.front().tmax + in.weather.days.front().tmin) / 2;
  Field field = fieldOf(in, hru.layers);
  double cnOf = hru.cn2;
  CurveNumberSet cn = curveNumbers(cnOf, field.fieldCap, field.saturation);

  int firstReported = in.control.firstYear + in.control.skipYears;
  PeriodRecord month, year;
  YearStorage storage;
  int lastDay = 0;  // day of the year last simulated
  bool open = false;
  auto closeMonth = [&]() {
    // The field's pools are checked as each month closes, its day's values
    // every day: nothing non-finite reaches an output.
    checkFiniteState(hru, month.year, lastDay);
    setStates(hru, month.values);
    addInto(year.values, month.values);
    if (month.year >= firstReported) sim.months.push_back(month);
  };
  auto closeYear = [&]() {
    setStates(hru, year.values);
    storage.soilWaterEnd = hru.profileWater();
    storage.snowEnd = hru.snow;
    storage.nitrogenEnd = hru.storedN();
    storage.phosphorusEnd = hru.storedP();
    if (year.year >= firstReported) {
      sim.years.push_back(year);
      sim.storage.push_back(storage);
    }
  };

  std::vector<int> opDays(in.management.ops.size(), 0);
  int opYear = -1;
  for (const DayWeather& w : in.weather.days) {
    int m = monthOfDay(w.year, w.day);
    if (open && (w.year != month.year || m != month.month)) {
      if (w.year != year.year) biologicalMixing(hru.layers, in.basin.biomix);
      closeMonth();
      if (w.year != year.year) closeYear();
    }
    if (!open || w.year != year.year) {
      year = PeriodRecord{w.year, 0, {}};
      storage = YearStorage{};
      storage.year = w.year;
      storage.soilWaterStart = hru.profileWater();
      storage.snowStart = hru.snow;
      storage.nitrogenStart = hru.storedN();
      storage.phosphorusStart = hru.storedP();
    }
    if (!open || w.year != month.year || m != month.month) month = PeriodRecord{w.year, m, {}};
    open = true;

    if (w.year != opYear) {
      // Each operation's day of the year, worked out once a year.
      opYear = w.year;
      for (std::size_t k = 0; k < opDays.size(); ++k) {
        const Operation& op = in.management.ops[k];
        opDays[k] = dayOfYear(w.year, op.month, op.day);
      }
    }
    Values day{};
    for (std::size_t k = 0; k < opDays.size(); ++k) {
      if (opDays[k] == w.day) applyOperation(in.management.ops[k], hru, in, day, storage.flows);
    }
    if (hru.cn2 != cnOf) {
      // A planting may carry its own curve number; the retention follows it.
      cnOf = hru.cn2;
      cn = curveNumbers(cnOf, field.fieldCap, field.saturation);
    }
    Day(in, field, hru, cn).run(w, day);
    grazeDay(hru, in.management.minBiomass, day, storage.flows);
    checkFiniteDay(day, w.year, w.day);
    lastDay = w.day;
    addInto(month.values, day);
  }
  if (open) {
    biologicalMixing(hru.layers, in.basin.biomix);
    closeMonth();
    closeYear();
  }

  for (const PeriodRecord& y : sim.years) {
    for (int c = 0; c < kColumnCount; ++c) sim.average[c] += y.values[c];
  }
  if (!sim.years.empty()) {
    for (double& v : sim.average) v /= static_cast<double>(sim.years.size());
  }

  sim.plantName = hru.plant.crop ? hru.plant.crop->name : "BARR";
  sim.areaHa = field.areaHa;
  sim.tconc = field.tconc;
  sim.lsFactor = field.ls;
  sim.cn1 = cn.cn1;
  sim.cn2 = cn.cn2;
  sim.cn3 = cn.cn3;
  sim.profileDepth = in.soil.layers.back().depth;
  sim.fieldCapacity = field.fieldCap;
  sim.saturation = field.saturation;
  return sim;
}

}  // namespace swat
