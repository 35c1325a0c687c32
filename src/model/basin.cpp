#include "model/basin.h"

#include "model/inputerror.h"
#include "model/namedvalues.h"
#include "model/textinput.h"

namespace swat {

namespace {

struct Setting {
  const char* name;
  double BasinParams::*field;
  double low;
  double high;
};

// Ranges outside which the processes stop making sense (a division by zero,
// a fraction above one); the published ranges are narrower.
const Setting kSettings[] = {
    {"SFTMP", &BasinParams::sftmp, -20, 20},     {"SMTMP", &BasinParams::smtmp, -20, 20},
    {"SMFMX", &BasinParams::smfmx, 0, 20},       {"SMFMN", &BasinParams::smfmn, 0, 20},
    {"TIMP", &BasinParams::timp, 0.01, 1},       {"SNOCOVMX", &BasinParams::snocovmx, 0, 500},
    {"ESCO", &BasinParams::esco, 0, 1},          {"EPCO", &BasinParams::epco, 0, 1},
    {"EVLAI", &BasinParams::evlai, 0, 10},       {"FFCB", &BasinParams::ffcb, 0, 1},
    {"SURLAG", &BasinParams::surlag, 0, 50},     {"ADJ_PKR", &BasinParams::adjPkr, 0, 10},
    {"PRF", &BasinParams::prf, 0, 10},           {"SPCON", &BasinParams::spcon, 0, 1},
    {"SPEXP", &BasinParams::spexp, 0, 5},        {"USLE_P", &BasinParams::usleP, 0, 1},
    {"RCN", &BasinParams::rcn, 0, 100},          {"CMN", &BasinParams::cmn, 0, 0.1},
    {"N_UPDIS", &BasinParams::nUpdis, 0, 100},   {"P_UPDIS", &BasinParams::pUpdis, 0, 100},
    {"NPERCO", &BasinParams::nperco, 0, 1},      {"PPERCO", &BasinParams::pperco, 0.01, 1000},
    {"PHOSKD", &BasinParams::phoskd, 0.01, 1e5}, {"PSP", &BasinParams::psp, 0.01, 0.99},
    {"RSDCO", &BasinParams::rsdco, 0, 1},        {"ERORGP", &BasinParams::erorgp, 0, 20},
    {"BIOMIX", &BasinParams::biomix, 0, 1},
};

std::string rangeText(double v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

BasinParams readBasin(const std::string& folder) {
  InputFile file = readInputFile(folder, "Basins.BSN");
  if (file.count() < 2) throw InputError(file.name, 0, "fewer than two lines");
  if (file.count() > 50) throw InputError(file.name, 51, "more than 50 lines");
  BasinParams p;
  // Line 2 holds the area in its first 16 columns; its label is not a parameter name.
  auto area = parseNumber(columns(file.line(2), 1, 16));
  if (!area || *area <= 0)
    throw InputError(file.name, 2, "watershed area [km2] expected in columns 1-16");
  p.areaKm2 = *area;

  NamedValues values(file, 3);
  for (const Setting& s : kSettings) {
    auto v = values.number(s.name);
    if (!v) continue;
    if (*v < s.low || *v > s.high) {
      throw InputError(file.name, values.lineOf(s.name),
                       std::string(s.name) + " must lie between " + rangeText(s.low) + " and " +
                           rangeText(s.high));
    }
    p.*s.field = *v;
  }
  return p;
}

}  // namespace swat
