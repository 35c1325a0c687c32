#pragma once

#include <string>
#include <vector>

#include "core/app/session.h"
#include "core/base/host.h"
#include "core/platform/launch.h"

namespace zel {

// The desktop calculators looked for on PATH, in order of preference.
inline const std::vector<std::string> kDesktopCalculators{"gnome-calculator", "kcalc", "galculator",
                                                          "qalculate-gtk", "xcalc"};

// "Fertilizer Calculator": AppDir/nutra on its own; an error box names it
// when it cannot start.
void startFertilizerCalculator(const Session& session, Launcher& launcher, Host& host);

// "Calculator": the first desktop calculator found on PATH, on its own; an
// error box when there is none or it cannot start.
void startDesktopCalculator(Launcher& launcher, Host& host);

}  // namespace zel
