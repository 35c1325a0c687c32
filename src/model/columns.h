#pragma once

#include <array>

namespace swat {

// The quantities of the HRU output, in the published model's column order.
// Fluxes add up over a period; states (kState) are the value at its end.
// clang-format off
enum Col {
  PRECIP, SNOFALL, SNOMELT, IRR, PET, ET, SW, PERC, GW_RCHG, DA_RCHG, REVAP, SA_IRR, DA_IRR,
  SA_ST, DA_ST, SURQ, TLOSS, LATQ, GW_Q, WYLD, SYLD, USLE, N_APP, P_APP, NAUTO, PAUTO, NGRZ,
  PGRZ, NRAIN, NFIX, F_MN, A_MN, A_SN, F_MP, AO_LP, L_AP, A_SP, DNIT, NUP, PUP, ORGN, ORGP,
  SEDP, NSURQ, NLATQ, NO3L, NO3GW, SOLP, P_GW, W_STRS, TMP_STRS, N_STRS, P_STRS, BIOM, LAI,
  YLD, kColumnCount
};
// clang-format on

struct ColumnInfo {
  const char* heading;  // as in the output's heading line, unit included
  bool state;           // end-of-period value rather than a sum
  bool signedValue;     // a net transfer that may run either way
};

extern const std::array<ColumnInfo, kColumnCount> kColumns;

using Values = std::array<double, kColumnCount>;

}  // namespace swat
