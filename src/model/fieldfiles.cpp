#include "model/fieldfiles.h"

#include "model/inputerror.h"
#include "model/textinput.h"

namespace swat {

HruData readHru(const std::string& folder) {
  InputFile file = readInputFile(folder, "000010001.hru");
  // Value k stands on line k + 1, right-aligned in 13 columns.
  auto value = [&](int k, const char* what) { return numberAt(file, k + 1, 1, 13, what); };
  HruData h;
  h.fraction = value(1, "fraction of the subbasin area");
  h.slopeLength = value(2, "slope length [m]");
  h.slope = value(3, "slope [m/m]");
  h.manningN = value(4, "Manning's n for overland flow");
  if (h.fraction <= 0 || h.fraction > 1)
    throw InputError(file.name, 2, "the area fraction must lie above 0 and up to 1");
  if (h.slopeLength <= 0 || h.slopeLength > 10000)
    throw InputError(file.name, 3, "slope length must lie above 0 and up to 10000 m");
  if (h.slope < 0 || h.slope > 10)
    throw InputError(file.name, 4, "slope must lie from 0 to 10 m/m");
  if (h.manningN <= 0 || h.manningN > 10)
    throw InputError(file.name, 5, "Manning's n must lie above 0 and up to 10");
  return h;
}

namespace {

void readRow(const InputFile& file, int n, std::array<double, 10>& out, const std::string& what) {
  if (n > file.count()) throw InputError(file.name, n, "missing line (" + what + ")");
  const std::string& text = file.line(n);
  for (std::size_t i = 0; i < out.size(); ++i) {
    std::size_t first = 28 + 12 * i;
    std::string_view field = columns(text, first, first + 11);
    if (trimmed(field).empty()) {
      out[i] = 0;
      continue;
    }
    auto v = parseNumber(field);
    if (!v || *v < 0) {
      throw InputError(file.name, n,
                       what + ": layer " + std::to_string(i + 1) + " is not a number of 0 or more");
    }
    out[i] = *v;
  }
}

}  // namespace

ChemData readChem(const std::string& folder) {
  InputFile file = readInputFile(folder, "000010001.chm");
  ChemData c;
  readRow(file, 4, c.nitrate, "soil NO3");
  readRow(file, 5, c.organicN, "soil organic N");
  readRow(file, 6, c.labileP, "soil labile P");
  readRow(file, 7, c.organicP, "soil organic P");
  return c;
}

}  // namespace swat
