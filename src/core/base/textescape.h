#pragma once

#include <string>
#include <string_view>

namespace zel {

// A JSON string literal (quotes included) of the text. Valid UTF-8 is kept;
// a byte that starts no valid UTF-8 sequence (a file name in the single-byte
// code page, say) is read as Windows-1252 and written as its \u escape, so
// the result is always valid JSON. Quote, backslash and control characters
// are escaped.
std::string jsonString(std::string_view text);

// A number for JSON: null when it is not finite.
std::string jsonNumber(double value);

// A CSV field: quoted when it holds a comma, a quote or a line end.
std::string csvField(std::string_view text);

}  // namespace zel
