#include "format.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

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

std::string field10(double value) {
  if (!std::isfinite(value)) value = 0;
  if (std::fabs(value) < 0.0005) value = 0;  // no "-0.000"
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
