#include "core/base/choices.h"

namespace zel {

// clang-format off
const std::array<std::string_view, 65> kSoilItems = {
    "     ALLEGHENY", "     MOKO",       "     TADLOCK",    "     TAFT",     "BaB  BATES",
    "BcB  MACEDONIA", "BhB  DONIPHAN",   "BtC  BRITWATER",  "BtD  BRITWATER", "CaB  CAPTINA",
    "CkD  CLARKSVILLE", "ClE  CLARKSVILLE", "ClF  CLARKSVILLE", "CnB  CAPTINA", "Co   CARYTOWN",
    "Cs   CHEROKEE",  "CvF  CLARKSVILLE", "DnB  DENNIS",     "EdB  ELDORADO", "EdC  ELDORADO",
    "Eg   ELSAH",     "ElD  ELDORADO",   "EnD  ENDERS",     "Es   ELSAH",    "Ft   FATIMA",
    "HcC  HECTOR",    "He   HEALING",    "Hf   HEALING",    "JaA  JAY",      "JaB  JAY",
    "LkC  LINKER",    "LoB  TONTI",      "LrC  LINKER",     "Me   MAYES",    "MuD  MOUNTAINBURG",
    "NaA  NEWTONIA",  "NaB  NEWTONIA",   "NaC  NEWTONIA",   "NeB  NEWTONIA", "NfC  NIXA",
    "NfD  NIXA",      "NoD  NOARK",      "NoE  NOARK",      "NoF  NOARK",    "OkB  OKEMAH",
    "PaA  PARSONS",   "PeB  PERIDGE",    "PeC  PERIDGE",    "SaA  BRITWATER", "SaB  BRITWATER",
    "Se   SECESH",    "SgB  BRITWATER",  "SgD  BRITWATER",  "Sm   HEALING",  "Sn   RAZORT",
    "SsD2 SUMMIT",    "TkA  TALOKA",     "ToA  TALOKA",     "TrD  SHIDLER",  "TsC  TONTI",
    "Vr   VERDIGRIS", "WeC  WABEN",      "WeD  WABEN",      "WeD  WABEN",    "WoA  MAYES"};
// clang-format on

const std::array<std::string_view, 3> kForageItems = {"Warm", "Cool", "Mixed"};
const std::array<std::string_view, 2> kDatumItems = {"UTM 83", "UTM 27"};
const std::array<std::string_view, 3> kSimTypeItems = {"Radidavo 75-90", "Vezoz'i Vurav R",
                                                       "Vezoz'i Vurav W"};
const std::array<std::string_view, 4> kCalTypeItems = {"Zuzar", "SWAT Default", "ZEL Default",
                                                       "Illinois"};
// clang-format off
const std::array<std::string_view, 12> kMonthLabels = {
    "January", "Febuary", "March",     "April",   "May",      "June",
    "July",    "August",  "September", "October", "November", "December"};
// clang-format on

std::string_view soilSeriesName(std::string_view soil) {
  return soil.size() > 5 ? soil.substr(5) : std::string_view{};
}

}  // namespace zel
