#pragma once

#include <string>

namespace swat {

// printf-style formatting into a string ("C" number format).
std::string fmt(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A number in a ten-character column: three decimals, or a mantissa and
// exponent when it would not fit, so the columns after it never move.
std::string field10(double value);

// Text padded with blanks or cut to width, left-aligned.
std::string padRight(const std::string& text, std::size_t width);
std::string padLeft(const std::string& text, std::size_t width);

}  // namespace swat
