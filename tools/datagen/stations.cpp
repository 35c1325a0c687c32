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
      {.file = "radidavo",
       .title = "Precipitation and temperature, Radidavo lake station (synthetic record)",
       .latitude = 35.9,
       .longitude = -94.9,
       .elevation = 250,
       .firstYear = 1975,
       .years = 16,
       .seed = 0x52414449'44415630ULL + 3,  // "RADIDAV0"
       .precip = {62, 70, 105, 112, 135, 118, 80, 78, 108, 100, 100, 82},
       .wetDays = {8, 8, 10, 10, 11, 9, 7, 7, 8, 8, 8, 8},
       .persistence = 0.25,
       .tmaxMean = {9.0, 11.8, 16.5, 21.6, 25.6, 29.8, 32.8, 32.6, 28.4, 22.6, 15.8, 10.2},
       .tminMean = {-3.6, -1.4, 3.2, 8.2, 13.2, 17.8, 20.4, 19.6, 15.2, 8.8, 3.2, -1.8},
       .tmaxSd = {6.2, 6.0, 5.8, 5.0, 4.0, 3.2, 2.8, 3.0, 3.8, 4.8, 5.6, 6.0},
       .tminSd = {5.8, 5.6, 5.0, 4.6, 3.8, 3.0, 2.4, 2.6, 3.6, 4.6, 5.0, 5.6}},
      // Ridge: 1.6 degrees cooler by day and 1.2 by night, a little less rain.
      {.file = "MR",
       .title = "Precipitation and temperature, Vezoz'i Vurav ridge station R (synthetic record)",
       .latitude = 36.1,
       .longitude = -94.6,
       .elevation = 480,
       .firstYear = 1989,
       .years = 14,
       .seed = 0x56455a4f'5a495252ULL + 2,  // "VEZOZIRR"
       .precip = {60, 68, 100, 108, 128, 112, 84, 80, 102, 96, 96, 80},
       .wetDays = {8, 8, 10, 10, 11, 9, 8, 7, 8, 8, 8, 8},
       .persistence = 0.25,
       .tmaxMean = {7.4, 10.2, 14.9, 20.0, 24.0, 28.2, 31.2, 31.0, 26.8, 21.0, 14.2, 8.6},
       .tminMean = {-4.8, -2.6, 2.0, 7.0, 12.0, 16.6, 19.2, 18.4, 14.0, 7.6, 2.0, -3.0},
       .tmaxSd = {6.4, 6.2, 6.0, 5.2, 4.2, 3.4, 3.0, 3.2, 4.0, 5.0, 5.8, 6.2},
       .tminSd = {5.8, 5.6, 5.0, 4.6, 3.8, 3.0, 2.4, 2.6, 3.6, 4.6, 5.0, 5.6}},
      // Western valley: warmer and wetter, with longer wet spells.
      {.file = "MW",
       .title =
           "Precipitation and temperature, Vezoz'i Vurav west valley station W (synthetic record)",
       .latitude = 35.7,
       .longitude = -95.2,
       .elevation = 210,
       .firstYear = 1977,
       .years = 12,
       .seed = 0x56455a4f'5a495757ULL,  // "VEZOZIWW"
       .precip = {68, 76, 110, 118, 140, 120, 82, 80, 112, 106, 104, 86},
       .wetDays = {8, 8, 10, 10, 11, 9, 7, 7, 8, 8, 8, 8},
       .persistence = 0.27,
       .tmaxMean = {9.4, 12.2, 16.9, 22.0, 26.0, 30.2, 33.2, 33.0, 28.8, 23.0, 16.2, 10.6},
       .tminMean = {-3.3, -1.1, 3.5, 8.5, 13.5, 18.1, 20.7, 19.9, 15.5, 9.1, 3.5, -1.5},
       .tmaxSd = {6.2, 6.0, 5.8, 5.0, 4.0, 3.2, 2.8, 3.0, 3.8, 4.8, 5.6, 6.0},
       .tminSd = {5.8, 5.6, 5.0, 4.6, 3.8, 3.0, 2.4, 2.6, 3.6, 4.6, 5.0, 5.6}},
  };
  return kStations;
}

}  // namespace zel::datagen
