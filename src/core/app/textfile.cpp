#include "app/textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace zel {
namespace {

// Code points of 0x80..0x9F in Windows-1252 (0 = undefined there).
constexpr char32_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 sequence at s[i]; on a malformed sequence returns the
// byte itself read as Latin-1, so that no input is ever lost.
char32_t nextCodePoint(std::string_view s, std::size_t& i) {
  auto b = static_cast<unsigned char>(s[i]);
  int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
  if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
    ++i;
    return b;
  }
  char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
  for (int k = 1; k < len; ++k) {
    auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    if ((c >> 6) != 2) {
      ++i;
      return b;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  i += static_cast<std::size_t>(len);
  return cp;
}

std::string joined(const std::vector<std::string>& lines, bool lastLineEnd) {
  std::string data;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    data += toCp1252(lines[i]);
    if (i + 1 < lines.size() || lastLineEnd) data += "\r\n";
  }
  return data;
}

bool writeAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

void setError(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
}

}  // namespace

std::string toCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp = nextCodePoint(utf8, i);
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
      out += static_cast<char>(cp);
      continue;
    }
    char mapped = '?';
    for (int k = 0; k < 32; ++k)
      if (kHigh[k] != 0 && kHigh[k] == cp) mapped = static_cast<char>(0x80 + k);
    out += mapped;
  }
  return out;
}

std::string fromCp1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) {
    auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      out += c;
    } else if (b < 0xA0) {
      char32_t cp = kHigh[b - 0x80];
      appendUtf8(out, cp != 0 ? cp : b);
    } else {
      appendUtf8(out, b);
    }
  }
  return out;
}

bool writeTextFile(const std::string& path, const std::vector<std::string>& lines,
                   std::string* error, bool lastLineEnd) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    setError(error, path);
    return false;
  }
  bool ok = writeAll(fd, joined(lines, lastLineEnd));
  if (!ok) setError(error, path);
  if (::close(fd) != 0 && ok) {
    setError(error, path);
    ok = false;
  }
  return ok;
}

bool writeTextFileAtomic(const std::string& path, const std::vector<std::string>& lines,
                         std::string* error, bool lastLineEnd, bool durable) {
  std::filesystem::path target(path);
  std::string tmpl =
      (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
  if (target.parent_path().empty()) tmpl = "." + target.filename().string() + ".XXXXXX";
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) {
    setError(error, path);
    return false;
  }
  std::string tmp(name.data());
  bool ok = writeAll(fd, joined(lines, lastLineEnd)) && (!durable || ::fsync(fd) == 0);
  if (!ok) setError(error, path);
  if (::close(fd) != 0 && ok) {
    setError(error, path);
    ok = false;
  }
  if (ok) ::fchmodat(AT_FDCWD, tmp.c_str(), 0644, 0);
  if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
    setError(error, path);
    ok = false;
  }
  if (!ok) ::unlink(tmp.c_str());
  return ok;
}

std::optional<std::string> readFileBytes(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  // One read into a buffer of the file's size; a file that grows meanwhile is read on.
  std::string data(static_cast<std::size_t>(st.st_size), '\0');
  std::size_t done = 0;
  for (;;) {
    if (done == data.size()) data.resize(data.size() + 65536);
    ssize_t n = ::read(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  data.resize(done);
  return data;
}

std::optional<std::vector<std::string>> readTextLines(const std::string& path) {
  auto bytes = readFileBytes(path);
  if (!bytes) return std::nullopt;
  std::vector<std::string> lines;
  std::size_t start = 0;
  const std::string& b = *bytes;
  while (start < b.size()) {
    std::size_t end = b.find('\n', start);
    std::size_t next = end == std::string::npos ? b.size() : end + 1;
    std::size_t stop = end == std::string::npos ? b.size() : end;
    if (stop > start && b[stop - 1] == '\r') --stop;
    lines.push_back(fromCp1252(std::string_view(b).substr(start, stop - start)));
    start = next;
  }
  return lines;
}

}  // namespace zel
