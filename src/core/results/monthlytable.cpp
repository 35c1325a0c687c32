#include "core/results/monthlytable.h"

#include "core/base/fixedfield.h"

namespace zel {

std::string monthlyRow(const SbsLine& l) {
  return FixedField(l.month, "0000") + "," + FixedField(l.precip / 25.4, "000.000") + "," +
         FixedField(l.runoff / 25.4, "000.000") + "," + FixedField(l.sediment * 0.446, "000.000") +
         "," + FixedField(l.solp * 0.446, "000.000") + "," + FixedField(l.sedp * 0.446, "000.000") +
         "," + FixedField(l.orgp * 0.446, "000.000") + "," +
         FixedField(l.biomass * 0.75, "000.000");
}

std::string monthlyTablePath(const Session& session) {
  return session.workDir.empty() ? session.appDir + "/monthly.txt" : session.inWork("monthly.txt");
}

}  // namespace zel
