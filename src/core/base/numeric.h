#pragma once

#include <string>
#include <string_view>

namespace zel {

// The one numeric-text test of the whole program. Accepted: optional blanks
// (space, tab) around, an optional sign, digits with an optional "." (".5" and
// "1." count), an optional exponent ("e"/"E", optional sign, digits). The
// decimal point is always "."; the empty text is not numeric; a value beyond
// the double range (1e400) is not numeric either.
bool isNumeric(std::string_view text);

// The one text-to-number conversion: the value of a text that passes
// isNumeric, 0 for any other text.
double toNumber(std::string_view text);

// The same text read directly as a single-precision number (0 when not
// numeric; infinity when numeric but beyond the single range).
float toSingle(std::string_view text);

// Numeric and within the single-precision range.
bool isSingleNumeric(std::string_view text);

// A number as plain decimal text: rounded to `significant` digits, no
// exponent, no thousands separators, no trailing zeros ("150", "137.5",
// "0.0001"). Non-finite values give "0".
std::string plainNumber(double value, int significant = 15);

}  // namespace zel
