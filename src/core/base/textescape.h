#pragma once

#include <string>
#include <string_view>

namespace zel {

// A text as a JSON string, quotes included. Bytes that are not UTF-8 (a
// Windows-1252 file name, say) are taken as Windows-1252, so the JSON stays valid.
std::string jsonString(std::string_view text);

// A number for JSON: null when it is not finite.
std::string jsonNumber(double value);

// A CSV field: quoted when it holds a comma, a quote or a line end.
std::string csvField(std::string_view text);

}  // namespace zel
