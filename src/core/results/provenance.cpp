#include "core/results/provenance.h"

#include "core/base/numeric.h"
#include "core/base/textfile.h"
#include "core/base/trim.h"
#include "core/swatin/dataset.h"

namespace zel {

std::string weatherProvenance(const Session& session) {
  const std::string name = "the weather dataset \"" + session.options.SIMTYPE + "\"";
  std::string control;
  for (const auto& [source, target] : datasetCopies(session.options))
    if (target == "Basins.cod") control = source;
  if (control.empty()) return "means of the simulated years of " + name;
  const auto lines = readTextLines(session.inBin(control), 3);
  if (!lines || lines->size() < 3) return "means of the simulated years of " + name;
  // Line 2 holds the number of years, line 3 the first, each in its first 16 characters.
  const std::string years(trimmed((*lines)[1].substr(0, 16)));
  const std::string first(trimmed((*lines)[2].substr(0, 16)));
  std::string title(trimmed((*lines)[0]));
  const std::string lead = "Control file, ";
  if (title.rfind(lead, 0) == 0) title = title.substr(lead.size());
  if (!isNumeric(years) || !isNumeric(first)) return "means of the simulated years of " + name;
  const long n = static_cast<long>(toNumber(years));
  const long from = static_cast<long>(toNumber(first));
  return "means of the " + std::to_string(n) + " years " + std::to_string(from) + "\u2013" +
         std::to_string(from + n - 1) + " of " + name + (title.empty() ? "" : " (" + title + ")");
}

}  // namespace zel
