#pragma once

#include <string>

#include "core/app/session.h"

namespace zel {

// Where a run's figures come from, in the dataset's own words (the title and
// the years of its control file): "means of the 16 years 1975–1990 of the
// weather dataset "Radidavo 75-90" (Precipitation and temperature, Radidavo
// lake station (synthetic record))". Only the dataset's name when its control
// file cannot be read.
std::string weatherProvenance(const Session& session);

}  // namespace zel
