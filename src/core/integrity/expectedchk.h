#pragma once

namespace zel {

// The checksum text of the CHK that ships with this build. The build writes
// its definition after it has made CHK from the staged application folder.
const char* expectedListChecksum();

}  // namespace zel
