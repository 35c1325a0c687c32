#include "core/base/textescape.h"

#include <cmath>
#include <cstdio>

#include "core/base/textfile.h"

namespace zel {
namespace {

bool continuation(unsigned char b) {
  return (b & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at s[i], or 0 when there is none
// (a stray byte, a cut or overlong sequence, a surrogate, beyond U+10FFFF).
std::size_t validSequence(std::string_view s, std::size_t i) {
  const auto b = static_cast<unsigned char>(s[i]);
  std::size_t len = 0;
  char32_t cp = 0;
  if (b < 0x80) return 1;
  if ((b & 0xE0) == 0xC0) {
    len = 2;
    cp = b & 0x1F;
  } else if ((b & 0xF0) == 0xE0) {
    len = 3;
    cp = b & 0x0F;
  } else if ((b & 0xF8) == 0xF0) {
    len = 4;
    cp = b & 0x07;
  } else {
    return 0;
  }
  if (i + len > s.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const auto c = static_cast<unsigned char>(s[i + k]);
    if (!continuation(c)) return 0;
    cp = (cp << 6) | (c & 0x3F);
  }
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kLeast[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

// The code point of a UTF-8 text of one character.
char32_t codePoint(std::string_view utf8) {
  const auto b = static_cast<unsigned char>(utf8[0]);
  if (b < 0x80 || utf8.size() < 2) return b;
  char32_t cp = utf8.size() == 2 ? (b & 0x1F) : (b & 0x0F);
  for (std::size_t k = 1; k < utf8.size(); ++k)
    cp = (cp << 6) | (static_cast<unsigned char>(utf8[k]) & 0x3F);
  return cp;
}

void appendEscape(std::string& out, char32_t cp) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(cp));
  out += buf;
}

}  // namespace

std::string jsonString(std::string_view text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t len = validSequence(text, i);
    if (len == 0) {
      // A single-byte code page character: every such one lies in the basic plane.
      appendEscape(out, codePoint(fromCp1252(text.substr(i, 1))));
      ++i;
      continue;
    }
    if (len > 1) {
      out.append(text.substr(i, len));
    } else if (c == '"') {
      out += "\\\"";
    } else if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7F) {
      appendEscape(out, c);
    } else {
      out += static_cast<char>(c);
    }
    i += len;
  }
  return out + "\"";
}

std::string jsonNumber(double value) {
  if (!std::isfinite(value)) return "null";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", value);
  return buf;
}

std::string csvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

}  // namespace zel
