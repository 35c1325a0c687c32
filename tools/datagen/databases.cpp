#include "databases.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace zel::datagen {
namespace {

// Records copied unchanged from the published model release's crop.dat:
// 12 PAST (pasture, warm-season parameters), 38 FESC (tall fescue, cool season),
// 40 BERM (bermudagrass, warm season).
const std::vector<std::string> kPast = {
    "  12  PAST   6",
    "  35.00   0.90    4.00   0.05   0.05   0.49   0.95   0.99    0.50   2.00",
    "  25.00   12.00   0.0234   0.0033   0.0600   0.0231   0.0134   0.0084   0.0032   0.0019",
    "  0.900   0.0030   0.0050   4.00   0.750   10.00    660.00    36.00   0.0500   0.000",
    "  0.000     0    0.00   0.650   0.100",
};
const std::vector<std::string> kFesc = {
    "  38  FESC   6",
    "  30.00   0.90    4.00   0.15   0.01   0.50   0.95   0.80    1.50   2.00",
    "  15.00    0.00   0.0234   0.0033   0.0560   0.0210   0.0120   0.0099   0.0022   0.0019",
    "  0.900   0.0030   0.0050   4.00   0.750    8.00    660.00    39.00   0.0500   0.000",
    "  0.000     0    0.00   0.650   0.100",
};
const std::vector<std::string> kBerm = {
    "  40  BERM   6",
    "  35.00   0.90    4.00   0.05   0.05   0.49   0.95   0.99    0.50   2.00",
    "  25.00   12.00   0.0234   0.0033   0.0600   0.0231   0.0134   0.0084   0.0032   0.0019",
    "  0.900   0.0030   0.0050   4.00   0.750   10.00    660.00    36.00   0.0500   0.000",
    "  0.000     0    0.00   1.000   0.100",
};

// Field widths and decimals of lines 2 to 5 of a plant record (decimals < 0: integer).
struct Field {
  int width;
  int decimals;
};
const std::vector<std::vector<Field>> kCropLayout = {
    {{7, 2}, {7, 2}, {8, 2}, {7, 2}, {7, 2}, {7, 2}, {7, 2}, {7, 2}, {8, 2}, {7, 2}},
    {{7, 2}, {8, 2}, {9, 4}, {9, 4}, {9, 4}, {9, 4}, {9, 4}, {9, 4}, {9, 4}, {9, 4}},
    {{7, 3}, {9, 4}, {9, 4}, {7, 2}, {8, 3}, {8, 2}, {10, 2}, {9, 2}, {9, 4}, {8, 3}},
    {{7, 3}, {6, -1}, {8, 2}, {8, 3}, {8, 3}},
};

std::vector<double> numbers(const std::string& line) {
  std::istringstream in(line);
  std::vector<double> v;
  double x = 0;
  while (in >> x) v.push_back(x);
  return v;
}

std::string formatted(const std::vector<Field>& layout, const std::vector<double>& v) {
  if (v.size() != layout.size()) throw std::runtime_error("plant record: wrong field count");
  std::string line;
  char buf[32];
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (layout[i].decimals < 0)
      std::snprintf(buf, sizeof buf, "%*d", layout[i].width, static_cast<int>(v[i]));
    else
      std::snprintf(buf, sizeof buf, "%*.*f", layout[i].width, layout[i].decimals, v[i]);
    line += buf;
  }
  return line;
}

std::string fertRecord(int code, const char* name, double minN, double minP, double orgN,
                       double orgP, double nh3) {
  char buf[128];
  std::snprintf(buf, sizeof buf, "%4d%9s%8.3f%8.3f%8.3f%8.3f%8.3f0.00E+000.00E+00   0.000", code,
                name, minN, minP, orgN, orgP, nh3);
  return buf;
}

}  // namespace

std::vector<std::string> mixedPastureRecord(const std::vector<std::string>& warm,
                                            const std::vector<std::string>& cool) {
  std::vector<std::string> rec = {"  98  MIXP   6"};
  for (std::size_t line = 1; line < 5; ++line) {
    const auto a = numbers(warm[line]);
    const auto b = numbers(cool[line]);
    if (a.size() != b.size()) throw std::runtime_error("plant records differ in layout");
    std::vector<double> mean(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) mean[i] = (a[i] + b[i]) / 2.0;
    rec.push_back(formatted(kCropLayout[line - 1], mean));
  }
  return rec;
}

std::vector<std::string> cropLines() {
  std::vector<std::string> lines;
  for (const auto* rec : {&kPast, &kFesc, &kBerm})
    lines.insert(lines.end(), rec->begin(), rec->end());
  const auto mixed = mixedPastureRecord(kPast, kFesc);
  lines.insert(lines.end(), mixed.begin(), mixed.end());
  return lines;
}

std::vector<std::string> fertLines() {
  return {
      // From the published fert.dat.
      "   1   Elem-N   1.000   0.000   0.000   0.000   0.0000.00E+000.00E+00   0.000",
      "   2   Elem-P   0.000   1.000   0.000   0.000   0.0000.00E+000.00E+00   0.000",
      "  45  BEEF-FR   0.010   0.004   0.030   0.007   0.9900.00E+000.00E+00   0.000",
      // The plan gives litter N and litter P as separate amounts of N and of P.
      // Each record splits its nutrient into mineral and organic parts in the
      // proportions of fresh broiler manure (52 BROIL-FR: N 0.010 : 0.040,
      // P 0.004 : 0.010), so the whole amount applied is the nutrient itself.
      fertRecord(55, "LITTER-N", 0.200, 0.000, 0.800, 0.000, 0.990),
      fertRecord(56, "LITTER-P", 0.000, 0.286, 0.000, 0.714, 0.000),
  };
}

std::vector<std::string> tillLines() {
  return {
      // The monthly line of every management file names tillage code 79. On a
      // pasture that line must disturb nothing: no mixing, no depth, so the
      // litter and the residue stay on the surface where they lie. (The
      // published database has a bedder there, which mixes a quarter of the
      // top 50 mm.) Layout of the published till.dat: code, name, mixing
      // efficiency, depth mm.
      "  79    NoDistrb           0.000           0.000",
  };
}

}  // namespace zel::datagen
