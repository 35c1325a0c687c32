#include "weather.h"

namespace zel::datagen {

// Monthly normals of humid upland pasture country (about 1,100-1,200 mm a
// year, peaks in May and in autumn, hot summers, mild winters), rounded from
// the published 30-year normals of the region. See docs/weather.md.
//
// Seeds: a base seed per station (its name in ASCII) plus the smallest k >= 0
// whose record's mean annual precipitation lies within 3 % of the normal, so
// that a short record still stands for its climate.
const std::vector<Station>& stations() {
  static const std::vector<Station> kStations = {
      {"radidavo",
       "Precipitation and temperature, Radidavo lake station (synthetic record)",
       35.9, -94.9, 250, 1975, 16, 0x52414449'44415630ULL + 3,
       {62, 70, 105, 112, 135, 118, 80, 78, 108, 100, 100, 82},
       {8, 8, 10, 10, 11, 9, 7, 7, 8, 8, 8, 8},
       0.25,
       {9.0, 11.8, 16.5, 21.6, 25.6, 29.8, 32.8, 32.6, 28.4, 22.6, 15.8, 10.2},
       {-3.6, -1.4, 3.2, 8.2, 13.2, 17.8, 20.4, 19.6, 15.2, 8.8, 3.2, -1.8},
       {6.2, 6.0, 5.8, 5.0, 4.0, 3.2, 2.8, 3.0, 3.8, 4.8, 5.6, 6.0},
       {5.8, 5.6, 5.0, 4.6, 3.8, 3.0, 2.4, 2.6, 3.6, 4.6, 5.0, 5.6}},
      {"MR",
       "Precipitation and temperature, Vezoz'i Vurav ridge station R (synthetic record)",
       36.1, -94.6, 480, 1989, 14, 0x56455a4f'5a495252ULL + 2,
       {60, 68, 100, 108, 128, 112, 84, 80, 102, 96, 96, 80},
       {8, 8, 10, 10, 11, 9, 8, 7, 8, 8, 8, 8},
       0.25,
       {7.4, 10.2, 14.9, 20.0, 24.0, 28.2, 31.2, 31.0, 26.8, 21.0, 14.2, 8.6},
       {-4.8, -2.6, 2.0, 7.0, 12.0, 16.6, 19.2, 18.4, 14.0, 7.6, 2.0, -3.0},
       {6.4, 6.2, 6.0, 5.2, 4.2, 3.4, 3.0, 3.2, 4.0, 5.0, 5.8, 6.2},
       {5.8, 5.6, 5.0, 4.6, 3.8, 3.0, 2.4, 2.6, 3.6, 4.6, 5.0, 5.6}},
      {"MW",
       "Precipitation and temperature, Vezoz'i Vurav west valley station W (synthetic record)",
       35.7, -95.2, 210, 1977, 12, 0x56455a4f'5a495757ULL,
       {68, 76, 110, 118, 140, 120, 82, 80, 112, 106, 104, 86},
       {8, 8, 10, 10, 11, 9, 7, 7, 8, 8, 8, 8},
       0.27,
       {9.4, 12.2, 16.9, 22.0, 26.0, 30.2, 33.2, 33.0, 28.8, 23.0, 16.2, 10.6},
       {-3.3, -1.1, 3.5, 8.5, 13.5, 18.1, 20.7, 19.9, 15.5, 9.1, 3.5, -1.5},
       {6.2, 6.0, 5.8, 5.0, 4.0, 3.2, 2.8, 3.0, 3.8, 4.8, 5.6, 6.0},
       {5.8, 5.6, 5.0, 4.6, 3.8, 3.0, 2.4, 2.6, 3.6, 4.6, 5.0, 5.6}},
  };
  return kStations;
}

}  // namespace zel::datagen
