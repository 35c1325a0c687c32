#pragma once

#include <string>

#include "core/app/session.h"

namespace zel {

// Makes folder ready to be a session's working folder: creates it when missing
// and copies into it the installed files the model reads that no writer
// writes (its databases). Copies, not links, so that nothing written in the
// working folder can reach the installation. False, with *error, when it
// cannot.
bool prepareWorkFolder(const Session& session, const std::string& folder,
                       std::string* error = nullptr);

}  // namespace zel
