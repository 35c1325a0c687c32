#pragma once

#include "app/host.h"
#include "app/session.h"

namespace zel {

// Copies soils/<series name>.sol over bin/000010001.sol. When that fails:
// "Soil File Error", and the run goes on with the soil file already in bin,
// so this is true.
bool writesoil(const Session& session, Host& host);

}  // namespace zel
