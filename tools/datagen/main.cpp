// zel-datagen: writes the installed data files (weather, calibration sets,
// model databases, soils, example plans) from the tables and generators here.
//
//   zel-datagen OUTDIR [TABLEDIR]   write bin/, soils/ and plans/ beneath OUTDIR
//   zel-datagen --soil-doc [TABLEDIR]   print the per-series table of docs/soils.md

#include <cstdio>
#include <exception>
#include <string>

#include "generate.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(
        stderr, "usage: zel-datagen OUTDIR [TABLEDIR]\n       zel-datagen --soil-doc [TABLEDIR]\n");
    return 64;
  }
  const std::string first = argv[1];
  const std::string tables = argc == 3 ? argv[2] : ZEL_DATAGEN_TABLES;
  try {
    if (first == "--soil-doc") {
      for (const auto& line : zel::datagen::soilDocTable(tables)) std::printf("%s\n", line.c_str());
      return 0;
    }
    const auto files = zel::datagen::generateAll(first, tables);
    std::printf("%zu files written beneath %s\n", files.size(), first.c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zel-datagen: %s\n", e.what());
    return 1;
  }
  return 0;
}
