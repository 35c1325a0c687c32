#include "core/base/textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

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

bool writeAll(int fd, std::string_view data) {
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
    // The five bytes Windows-1252 leaves undefined are read as the control
    // characters of the same number; they go back as those bytes.
    const bool undefinedByte = cp >= 0x80 && cp < 0xA0 && kHigh[cp - 0x80] == 0;
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF) || undefinedByte) {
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

namespace {

// The user's file-creation mask, read where the system shows it without
// changing it (threads of a batch write files at the same time); else set
// and put back at once.
mode_t creationMask() {
  if (auto lines = readRawLines("/proc/self/status")) {
    for (const std::string& line : *lines) {
      if (line.rfind("Umask:", 0) != 0) continue;
      char* end = nullptr;
      const unsigned long mask = std::strtoul(line.c_str() + 6, &end, 8);
      if (end != line.c_str() + 6) return static_cast<mode_t>(mask & 0777);
    }
  }
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return mask;
}

}  // namespace

bool writeFileAtomic(const std::string& path, std::string_view bytes, std::string* error,
                     bool durable) {
  std::filesystem::path target(path);
  // A file the planner made read-only is not replaced behind his back.
  struct stat old {};
  const bool existed = ::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  if (existed && ((old.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0)) {
    if (error) *error = path + ": the file is read-only";
    return false;
  }
  std::string tmpl =
      (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
  if (target.parent_path().empty()) tmpl = "." + target.filename().string() + ".XXXXXX";
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  // A new name of our own (created exclusively, never through a link), renamed
  // over the target: a link planted at path is replaced, never followed, and
  // a failure leaves the earlier file whole.
  int fd = ::mkostemp(name.data(), O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    setError(error, path);
    return false;
  }
  std::string tmp(name.data());
  bool ok = writeAll(fd, bytes) && (!durable || ::fsync(fd) == 0);
  if (!ok) setError(error, path);
  // The replacement keeps the mode of the file it replaces; a new file gets
  // what the user's umask allows, as any file the user creates.
  if (ok) ::fchmod(fd, existed ? (old.st_mode & 07777) : (0666 & ~creationMask()));
  if (::close(fd) != 0 && ok) {
    setError(error, path);
    ok = false;
  }
  if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
    setError(error, path);
    ok = false;
  }
  if (!ok) ::unlink(tmp.c_str());
  return ok;
}

bool writeTextFile(const std::string& path, const std::vector<std::string>& lines,
                   std::string* error, bool lastLineEnd) {
  return writeFileAtomic(path, joined(lines, lastLineEnd), error, /*durable=*/false);
}

bool writeTextFileAtomic(const std::string& path, const std::vector<std::string>& lines,
                         std::string* error, bool lastLineEnd, bool durable) {
  return writeFileAtomic(path, joined(lines, lastLineEnd), error, durable);
}

namespace {

// Opens a regular file for reading; -1 for anything else. The open does not
// wait (a FIFO or device named like a plan never blocks the program) and the
// type is tested on what was opened.
int openRegular(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

}  // namespace

std::optional<std::string> readFileBytes(const std::string& path) {
  int fd = openRegular(path);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  ::fstat(fd, &st);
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

std::optional<std::vector<std::string>> readRawLines(const std::string& path,
                                                     std::size_t maxLines) {
  int fd = openRegular(path);
  if (fd < 0) return std::nullopt;
  std::vector<std::string> lines;
  std::string current;
  bool open = false;  // bytes of a line not yet ended
  char buf[65536];
  while (lines.size() < maxLines) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    std::string_view chunk(buf, static_cast<std::size_t>(n));
    while (!chunk.empty() && lines.size() < maxLines) {
      std::size_t end = chunk.find('\n');
      if (end == std::string_view::npos) {
        current.append(chunk);
        open = true;
        break;
      }
      current.append(chunk.substr(0, end));
      if (!current.empty() && current.back() == '\r') current.pop_back();
      lines.push_back(std::move(current));
      current.clear();
      open = false;
      chunk.remove_prefix(end + 1);
    }
  }
  ::close(fd);
  if (open && lines.size() < maxLines) {
    if (current.back() == '\r') current.pop_back();
    lines.push_back(std::move(current));
  }
  return lines;
}

std::optional<std::vector<std::string>> readTextLines(const std::string& path,
                                                      std::size_t maxLines) {
  auto lines = readRawLines(path, maxLines);
  if (!lines) return std::nullopt;
  for (auto& line : *lines) line = fromCp1252(line);
  return lines;
}

}  // namespace zel
