#include "core/app/accessories.h"

#include "core/platform/process.h"

namespace zel {
namespace {

void startOrTell(Launcher& launcher, Host& host, const std::string& program) {
  if (!launcher.startDetached(program, {})) {
    host.message("Unable to start the program " + program + ".", Icon::Critical);
  }
}

}  // namespace

void startFertilizerCalculator(const Session& session, Launcher& launcher, Host& host) {
  startOrTell(launcher, host, session.appDir + "/nutra");
}

void startDesktopCalculator(Launcher& launcher, Host& host) {
  const std::string found = findOnPath(kDesktopCalculators);
  if (found.empty()) {
    std::string names;
    for (const auto& n : kDesktopCalculators) names += (names.empty() ? "" : ", ") + n;
    host.message("No desktop calculator was found on the search path. Looked for: " + names + ".",
                 Icon::Critical);
    return;
  }
  startOrTell(launcher, host, found);
}

}  // namespace zel
