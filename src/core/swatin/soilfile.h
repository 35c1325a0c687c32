#pragma once

#include "app/host.h"
#include "app/session.h"

namespace zel {

// Copies soils/<series name>.sol over 000010001.sol of the working folder. When that fails:
// "Soil File Error", and the run goes on with the soil file already there,
// so this is true.
bool writesoil(const Session& session, Host& host);

}  // namespace zel
