#include "core/swatin/modelinputs.h"

#include "core/swatin/chmfile.h"

namespace zel {

std::optional<ModelInputs> readModelInputs(const Session& session, Host& host) {
  ModelInputs in;
  auto hru = readHruInputs(session.plan, host);
  if (!hru) return std::nullopt;
  in.hru = *hru;
  auto labile = readLabileP(session.plan, host);
  if (!labile) return std::nullopt;
  in.labileP = *labile;
  auto mgt = readMgtInputs(session.plan, host);
  if (!mgt) return std::nullopt;
  in.mgt = *mgt;
  auto index = readSoilIndex(session, host);
  if (!index) return std::nullopt;
  in.soilIndex = std::move(*index);
  return in;
}

}  // namespace zel
