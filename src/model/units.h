#pragma once

namespace swat {

// Unit factors shared by the model's equations and its summary.
inline constexpr double kMmPerInch = 25.4;
// 1 kg/ha in lb/acre (2.2046 lb/kg / 2.4711 acre/ha = 0.8922, used to three figures).
inline constexpr double kLbAcrePerKgHa = 0.892;

}  // namespace swat
