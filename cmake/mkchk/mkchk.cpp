// Build tool: writes the application folder's CHK for the files named on the
// command line and a header that holds CHK's own checksum text, which zel and
// zel-cli hand to their session, so they expect exactly the list that ships
// with them.
//
// usage: zel_mkchk APPDIR CHK_OUT HEADER_OUT [RELPATH...]
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "core/base/filecrc.h"
#include "core/base/textfile.h"
#include "core/integrity/chkformat.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: zel_mkchk APPDIR CHK_OUT HEADER_OUT [RELPATH...]\n");
    return 64;
  }
  const std::string appDir = argv[1];
  const std::string chkPath = argv[2];
  const std::string sourcePath = argv[3];

  // soils/ first, then bin/, each by name, so the list is reproducible.
  std::vector<std::string> rels(argv + 4, argv + argc);
  auto rank = [](const std::string& rel) { return rel.rfind("soils/", 0) == 0 ? 0 : 1; };
  std::sort(rels.begin(), rels.end(), [&](const std::string& a, const std::string& b) {
    return rank(a) != rank(b) ? rank(a) < rank(b) : a < b;
  });

  std::vector<std::string> lines;
  for (const std::string& rel : rels) {
    auto crc = zel::fileCrcText(appDir + "/" + rel);
    if (!crc) {
      std::fprintf(stderr, "zel_mkchk: cannot read %s/%s\n", appDir.c_str(), rel.c_str());
      return 1;
    }
    lines.push_back(zel::chkLine(rel, *crc));
  }
  std::string error;
  if (!zel::writeTextFileAtomic(chkPath, lines, &error)) {
    std::fprintf(stderr, "zel_mkchk: %s\n", error.c_str());
    return 1;
  }
  auto own = zel::fileCrcText(chkPath);
  if (!own) {
    std::fprintf(stderr, "zel_mkchk: cannot read back %s\n", chkPath.c_str());
    return 1;
  }

  std::ofstream source(sourcePath, std::ios::trunc);
  source << "// Made by the build from the staged CHK; edits are overwritten.\n"
         << "#pragma once\n\n"
         << "namespace zel {\n\n"
         << "// The checksum text of the CHK this build ships (Session::expectedListChecksum).\n"
         << "inline constexpr const char* kShippedListChecksum = \"" << *own << "\";\n\n"
         << "}  // namespace zel\n";
  source.close();
  if (!source) {
    std::fprintf(stderr, "zel_mkchk: cannot write %s\n", sourcePath.c_str());
    return 1;
  }
  return 0;
}
