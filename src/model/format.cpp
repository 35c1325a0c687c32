#include "model/format.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <stdexcept>

namespace swat {

std::string fmt(const char* format, ...) {
  char buf[512];
  va_list args;
  va_start(args, format);
  int n = std::vsnprintf(buf, sizeof buf, format, args);
  va_end(args);
  if (n < 0) return {};
  if (static_cast<std::size_t>(n) < sizeof buf)
    return std::string(buf, static_cast<std::size_t>(n));
  std::string out(static_cast<std::size_t>(n) + 1, '\0');
  va_start(args, format);
  std::vsnprintf(out.data(), out.size(), format, args);
  va_end(args);
  out.resize(static_cast<std::size_t>(n));
  return out;
}

namespace {

// "%10.3f" of value without the C library's general formatter, for the values
// whose rounding to three decimals is plain: below a million, and not within
// a millionth of a half. Others return false and take the general route.
bool fastField10(double value, std::string& out) {
  if (!(std::fabs(value) < 999999.0)) return false;
  double scaled = value * 1000;
  double whole = std::floor(scaled);
  double frac = scaled - whole;
  if (std::fabs(frac - 0.5) < 1e-6) return false;
  long long n = static_cast<long long>(frac > 0.5 ? whole + 1 : whole);
  bool negative = n < 0;
  if (negative) n = -n;
  char buf[16];
  int i = 15;
  buf[i] = '\0';
  for (int d = 0; d < 3; ++d) {
    buf[--i] = static_cast<char>('0' + n % 10);
    n /= 10;
  }
  buf[--i] = '.';
  do {
    buf[--i] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n > 0);
  if (negative) buf[--i] = '-';
  int len = 15 - i;
  out.assign(static_cast<std::size_t>(len < 10 ? 10 - len : 0), ' ');
  out.append(buf + i, static_cast<std::size_t>(len));
  return true;
}

}  // namespace

std::string field10(double value) {
  // A value that is not a number is a fault of the run, never a figure.
  if (!std::isfinite(value)) throw std::domain_error("non-finite value in the output");
  if (std::fabs(value) < 0.0005) value = 0;  // no "-0.000"
  std::string fast;
  if (fastField10(value, fast)) return fast;
  std::string s = fmt("%10.3f", value);
  if (s.size() <= 10) return s;
  return value < 0 ? fmt("%10.3E", value) : fmt("%10.4E", value);
}

std::string padRight(const std::string& text, std::size_t width) {
  std::string s = text.substr(0, width);
  s.resize(width, ' ');
  return s;
}

std::string padLeft(const std::string& text, std::size_t width) {
  if (text.size() >= width) return text.substr(0, width);
  return std::string(width - text.size(), ' ') + text;
}

}  // namespace swat
