#include "model/soilwater.h"

#include <algorithm>
#include <cmath>

namespace swat {

WaterRouting routeSoilWater(std::vector<Layer>& layers, double infiltration, double slope,
                            double slopeLength) {
  WaterRouting r;
  r.percolation.assign(layers.size(), 0.0);
  r.lateral.assign(layers.size(), 0.0);
  if (layers.empty()) return r;
  layers[0].water += infiltration;
  double sinSlope = std::sin(std::atan(slope));
  for (std::size_t i = 0; i < layers.size(); ++i) {
    Layer& l = layers[i];
    double excess = l.water - l.fieldCap;
    double lat = 0, perc = 0;
    if (excess > 0) {
      double drainable = std::max(l.saturation - l.fieldCap, 1e-6);
      double porosity = drainable / l.thick;
      // Kinematic storage model of lateral flow (Sloan and Moore 1984; SWAT
      //): 0.024 (2 SW_excess Ksat sin a) / (phi_d L), with 0.024
      // converting mm/h x m to a day's mm.
      lat = 0.024 * 2 * excess * l.ksat * sinSlope / (porosity * slopeLength);
      lat = std::clamp(lat, 0.0, excess);
      if (l.ksat > 0) {
        // Storage routing with travel time TT = (SAT - FC) / Ksat h (SWAT
        //-4): a day passes on 1 - exp(-24 / TT) of the excess.
        double travel = drainable / l.ksat;  // h
        perc = (excess - lat) * (1 - std::exp(-24 / travel));
      }
    }
    double left = l.water - lat - perc;
    if (left > l.saturation) perc += left - l.saturation;
    l.water -= lat + perc;
    r.lateral[i] = lat;
    r.percolation[i] = perc;
    r.lateralTotal += lat;
    if (i + 1 < layers.size())
      layers[i + 1].water += perc;
    else
      r.bottomPercolation = perc;
  }
  return r;
}

double evaporateSoil(std::vector<Layer>& layers, double esMax, double esco) {
  if (esMax <= 0) return 0;
  // Evaporative demand to depth z: Es z / (z + exp(2.374 - 0.00713 z)), z in
  // mm, compensated by ESCO, reduced below field capacity by exp(2.5 (SW -
  // FC) / FC) and never more than 0.8 of the layer's water (SWAT eqs.
  // 2:2.3.16-2:2.3.19).
  auto demandTo = [esMax](double z) { return esMax * z / (z + std::exp(2.374 - 0.00713 * z)); };
  double total = 0;
  for (Layer& l : layers) {
    if (l.top >= 500) break;
    double demand = demandTo(l.bottom) - demandTo(l.top) * esco;
    if (demand <= 0 || l.water <= 0) continue;
    if (l.water < l.fieldCap) demand *= std::exp(2.5 * (l.water - l.fieldCap) / l.fieldCap);
    double e = std::min(demand, 0.8 * l.water);
    e = std::min(e, esMax - total);
    if (e <= 0) continue;
    l.water -= e;
    total += e;
  }
  return total;
}

double plantWaterUptake(std::vector<Layer>& layers, double epMax, double rootDepth, double epco) {
  if (epMax <= 0 || rootDepth <= 0) return 0;
  // Uptake to depth z: Et / (1 - exp(-beta)) (1 - exp(-beta z / root depth))
  // with EPCO compensation, reduced below a quarter of the available water
  // by exp(5 (SW / (0.25 AWC) - 1)) (SWAT theoretical documentation).
  const double beta = 10;  // water-use distribution parameter, dimensionless
  auto upTo = [&](double z) {
    return epMax / (1 - std::exp(-beta)) *
           (1 - std::exp(-beta * std::min(z, rootDepth) / rootDepth));
  };
  double total = 0, unmet = 0;
  for (Layer& l : layers) {
    if (l.top >= rootDepth) break;
    double potential = upTo(l.bottom) - upTo(l.top);
    double demand = potential + unmet * epco;
    double quarter = 0.25 * l.fieldCap;
    if (quarter > 0 && l.water < quarter) demand *= std::exp(5 * (l.water / quarter - 1));
    double up = std::clamp(demand, 0.0, std::max(0.0, l.water));
    l.water -= up;
    total += up;
    unmet = std::max(0.0, unmet + potential - up);
  }
  return total;
}

}  // namespace swat
