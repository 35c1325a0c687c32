#include "model/databases.h"

#include <cmath>
#include <vector>

#include "model/format.h"
#include "model/inputerror.h"
#include "model/textinput.h"

namespace swat {

namespace {

// The numbers of line n, at least count of them.
std::vector<double> numbers(const InputFile& file, int n, std::size_t count, std::size_t skip = 0) {
  if (n > file.count()) throw InputError(file.name, n, "missing line of the record");
  auto w = words(file.line(n));
  if (w.size() < skip + count)
    throw InputError(file.name, n, std::to_string(count) + " values expected");
  std::vector<double> out;
  for (std::size_t i = skip; i < w.size(); ++i) {
    auto v = parseNumber(w[i]);
    if (!v) throw InputError(file.name, n, "value " + std::to_string(i + 1) + " is not a number");
    out.push_back(*v);
  }
  return out;
}

int codeOf(const InputFile& file, int n, std::string_view text) {
  auto v = parseNumber(text);
  if (!v || *v != std::floor(*v) || *v < 1) throw InputError(file.name, n, "record code expected");
  return static_cast<int>(*v);
}

// A plant's values must lie within their ranges (SWAT input/output
// documentation, crop.dat; shares within 0-1): a value outside is an error of
// the database, not something to clamp quietly.
void checkCrop(const InputFile& file, int n, const CropRecord& c) {
  struct Range {
    const char* name;
    double value, low, high;
    int line;  // of the record, 1-5
  };
  const Range ranges[] = {
      {"BIO_E", c.rue, 0, 100, 2},      {"HVSTI", c.harvestIndex, 0, 1.25, 2},
      {"BLAI", c.maxLai, 0, 20, 2},     {"FRGRW1", c.frgrw1, 0, 1, 2},
      {"LAIMX1", c.laimx1, 0, 1, 2},    {"FRGRW2", c.frgrw2, 0, 1, 2},
      {"LAIMX2", c.laimx2, 0, 1, 2},    {"DLAI", c.dlai, 0, 1, 2},
      {"CHTMX", c.maxHeight, 0, 50, 2}, {"RDMX", c.maxRootDepth, 0, 10, 2},
      {"T_OPT", c.topt, -10, 50, 3},    {"T_BASE", c.tbase, -10, 50, 3},
      {"CNYLD", c.cnyld, 0, 1, 3},      {"CPYLD", c.cpyld, 0, 1, 3},
      {"BN1", c.bn1, 0, 1, 3},          {"BN2", c.bn2, 0, 1, 3},
      {"BN3", c.bn3, 0, 1, 3},          {"BP1", c.bp1, 0, 1, 3},
      {"BP2", c.bp2, 0, 1, 3},          {"BP3", c.bp3, 0, 1, 3},
      {"WSYF", c.wsyf, 0, 1, 4},        {"USLE_C", c.usleCmin, 0.001, 0.8, 4},
      {"ALAI_MIN", c.laiMin, 0, 20, 4}, {"EXT_COEF", c.extinction, 0, 2, 5},
      {"BM_DIEOFF", c.dieOff, 0, 1, 5},
  };
  for (const Range& r : ranges) {
    if (r.value < r.low || r.value > r.high) {
      throw InputError(file.name, n + r.line - 1,
                       std::string(r.name) + " of " + c.name + " is outside " + fmt("%g", r.low) +
                           "-" + fmt("%g", r.high));
    }
  }
  if (c.tbase >= c.topt)
    throw InputError(file.name, n + 2, "T_BASE of " + c.name + " is not below its T_OPT");
}

}  // namespace

std::map<int, CropRecord> readCrops(const std::string& folder) {
  InputFile file = readInputFile(folder, "crop.dat");
  std::map<int, CropRecord> crops;
  int n = 1;
  while (n <= file.count()) {
    auto head = words(file.line(n));
    if (head.empty()) {
      ++n;
      continue;
    }
    if (head.size() < 3)
      throw InputError(file.name, n, "plant code, name and land cover class expected");
    CropRecord c;
    c.code = codeOf(file, n, head[0]);
    c.name = std::string(head[1]);
    auto idc = parseNumber(head[2]);
    if (!idc) throw InputError(file.name, n, "land cover class is not a number");
    c.landCoverClass = static_cast<int>(*idc);
    auto l2 = numbers(file, n + 1, 10);
    auto l3 = numbers(file, n + 2, 10);
    auto l4 = numbers(file, n + 3, 10);
    auto l5 = numbers(file, n + 4, 5);
    c.rue = l2[0];
    c.harvestIndex = l2[1];
    c.maxLai = l2[2];
    c.frgrw1 = l2[3];
    c.laimx1 = l2[4];
    c.frgrw2 = l2[5];
    c.laimx2 = l2[6];
    c.dlai = l2[7];
    c.maxHeight = l2[8];
    c.maxRootDepth = l2[9];
    c.topt = l3[0];
    c.tbase = l3[1];
    c.cnyld = l3[2];
    c.cpyld = l3[3];
    c.bn1 = l3[4];
    c.bn2 = l3[5];
    c.bn3 = l3[6];
    c.bp1 = l3[7];
    c.bp2 = l3[8];
    c.bp3 = l3[9];
    c.wsyf = l4[0];
    c.usleCmin = l4[1];
    c.laiMin = l4[9];
    c.extinction = l5[3];
    c.dieOff = l5[4];
    checkCrop(file, n, c);
    crops[c.code] = c;
    n += 5;
  }
  return crops;
}

std::map<int, FertRecord> readFerts(const std::string& folder) {
  InputFile file = readInputFile(folder, "fert.dat");
  std::map<int, FertRecord> ferts;
  for (int n = 1; n <= file.count(); ++n) {
    const std::string& text = file.line(n);
    if (trimmed(text).empty()) continue;
    // Code in columns 1-4, name in 5-13, then fractions of 8 columns each;
    // the bacteria fields that follow run together and are not read.
    FertRecord f;
    f.code = codeOf(file, n, columns(text, 1, 4));
    f.name = std::string(trimmed(columns(text, 5, 13)));
    double* fields[] = {&f.mineralN, &f.mineralP, &f.organicN, &f.organicP, &f.ammoniumShare};
    const char* names[] = {"mineral N", "mineral P", "organic N", "organic P", "ammonium share"};
    for (std::size_t i = 0; i < 5; ++i) {
      std::size_t first = 14 + 8 * i;
      *fields[i] = numberAt(file, n, first, first + 7, names[i]);
      if (*fields[i] < 0 || *fields[i] > 1)
        throw InputError(file.name, n, std::string(names[i]) + " must lie from 0 to 1");
    }
    if (f.mineralN + f.mineralP + f.organicN + f.organicP > 1.0 + 1e-6)
      throw InputError(file.name, n, "the N and P fractions add up to more than 1");
    ferts[f.code] = f;
  }
  return ferts;
}

std::map<int, TillRecord> readTills(const std::string& folder) {
  InputFile file = readInputFile(folder, "till.dat");
  std::map<int, TillRecord> tills;
  for (int n = 1; n <= file.count(); ++n) {
    auto w = words(file.line(n));
    if (w.empty()) continue;
    if (w.size() < 4)
      throw InputError(file.name, n, "code, name, mixing efficiency and depth expected");
    TillRecord t;
    t.code = codeOf(file, n, w[0]);
    t.name = std::string(w[1]);
    auto mix = parseNumber(w[w.size() - 2]);
    auto depth = parseNumber(w[w.size() - 1]);
    if (!mix || *mix < 0 || *mix > 1)
      throw InputError(file.name, n, "mixing efficiency must be a number from 0 to 1");
    if (!depth || *depth < 0)
      throw InputError(file.name, n, "tillage depth must be a number of 0 or more");
    t.mixing = *mix;
    t.depth = *depth;
    tills[t.code] = t;
  }
  return tills;
}

}  // namespace swat
