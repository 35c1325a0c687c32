#pragma once

namespace zel {

// The default analysis of poultry litter, lb per ton, as the fertiliser
// calculator enters it in its boxes; the farm plan takes the same.
inline constexpr const char* kDefaultLitterNText = "58.0";
inline constexpr const char* kDefaultLitterP2O5Text = "61.0";
inline constexpr const char* kDefaultLitterKText = "47.0";
inline constexpr double kDefaultLitterN = 58.0;
inline constexpr double kDefaultLitterP2O5 = 61.0;

}  // namespace zel
