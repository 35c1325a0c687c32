#pragma once

#include <vector>

#include "model/basin.h"
#include "model/databases.h"
#include "model/fieldfiles.h"
#include "model/soilfile.h"
#include "model/soilwater.h"
#include "model/state.h"

namespace swat {

// The soil's layers as the run keeps them: the first layer of the profile
// split into the top 10 mm (where fertiliser lands and runoff takes up
// nutrients) and the rest; water at the start, and the starting nutrient
// pools from the chemistry file or, where it holds 0, from the soil's
// organic carbon and the model's defaults.
std::vector<Layer> initialLayers(const SoilProfile& soil, const ChemData& chem,
                                 const BasinParams& basin);

// Takes up to demand kg/ha of a nutrient pool from the root zone, most from
// near the surface (distribution parameter updis), the shortfall of one layer
// asked of the next. Returns what was taken.
double takeUpNutrient(std::vector<Layer>& layers, double demand, double rootDepth, double updis,
                      double Layer::*pool);

// Temperature-water factor of decomposition and mineralisation in a layer,
// 0-1: sqrt(temperature factor x soil water / field capacity), the temperature
// factor 0.9 T / (T + exp(9.93 - 0.312 T)) + 0.1 above 0 deg C (SWAT
// theoretical documentation, nitrogen mineralisation).
double decompositionFactor(const Layer& layer, double soilTemp);

struct CyclingDay {
  double freshToMineralN = 0, activeToMineralN = 0, activeToStableN = 0, denitrified = 0;
  double freshToLabileP = 0, humicToLabileP = 0, labileToActiveP = 0, activeToStableP = 0;
};

// Mineralisation of humic and fresh organic matter, residue decay, the
// labile-active-stable phosphorus equilibrium and denitrification in layers
// that stay wetter than field capacity after the day's drainage.
CyclingDay cycleNutrients(std::vector<Layer>& layers, const BasinParams& basin, double soilTemp);

struct NitrateDay {
  double surface = 0, lateral = 0, leached = 0;  // kg/ha
};

// Nitrate carried by the day's water: in surface runoff from the top 10 mm,
// in lateral flow from every layer, and with percolation down to the next
// layer or out of the profile.
NitrateDay moveNitrate(std::vector<Layer>& layers, const WaterRouting& water, double runoff,
                       double anionExclusion, double nperco);

// Labile phosphorus moved from the top 10 mm to the layer below with its percolation.
double percolatePhosphorus(std::vector<Layer>& layers, const WaterRouting& water, double pperco);

// Soluble phosphorus in surface runoff from the top 10 mm, by the partitioning
// coefficient PHOSKD. Removed from the labile pool.
double solublePhosphorusRunoff(Layer& surface, double runoff, double phoskd);

struct SedimentNutrients {
  double organicN = 0, organicP = 0, mineralP = 0;  // kg/ha
};

// Nutrients carried by the sediment, at the concentration of the top 10 mm
// times the enrichment ratio; removed from their pools.
SedimentNutrients sedimentNutrients(Layer& surface, double sedimentTPerHa, double enrichment);

struct Applied {
  double nitrogen = 0, phosphorus = 0;  // kg/ha
};

// A fertiliser's mineral and organic N and P: surfaceFraction of it into the
// top 10 mm, the rest into the layer below.
Applied applyFertiliser(std::vector<Layer>& layers, const FertRecord& fert, double amount,
                        double surfaceFraction);

// Tillage mixes a share of every pool within its depth evenly through that depth.
void mixLayers(std::vector<Layer>& layers, double efficiency, double depth);

// Depth of biological mixing, mm: the top 300 mm or the whole profile when it
// is shallower (SWAT input/output documentation, BIOMIX).
inline constexpr double kBiologicalMixingDepth = 300;

// Biological mixing at the end of every year (SWAT theoretical documentation,
// tillage and biological mixing): earthworms and other soil life mix the share
// efficiency (BIOMIX, published default 0.2) of every pool evenly through the
// top kBiologicalMixingDepth, as a tillage of that efficiency and depth would.
void biologicalMixing(std::vector<Layer>& layers, double efficiency);

}  // namespace swat
