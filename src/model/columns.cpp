#include "model/columns.h"

namespace swat {

// clang-format off
const std::array<ColumnInfo, kColumnCount> kColumns = {{
    {"PRECIPmm", false, false},  {"SNOFALLmm", false, false}, {"SNOMELTmm", false, false},
    {"IRRmm", false, false},     {"PETmm", false, false},     {"ETmm", false, false},
    {"SWmm", true, false},       {"PERCmm", false, false},    {"GW_RCHGmm", false, false},
    {"DA_RCHGmm", false, false}, {"REVAPmm", false, false},   {"SA_IRRmm", false, false},
    {"DA_IRRmm", false, false},  {"SA_STmm", true, false},    {"DA_STmm", true, false},
    {"SURQmm", false, false},    {"TLOSSmm", false, false},   {"LATQmm", false, false},
    {"GW_Qmm", false, false},    {"WYLDmm", false, false},    {"SYLDt/ha", false, false},
    {"USLEt/ha", false, false},  {"N_APPkg/ha", false, false}, {"P_APPkg/ha", false, false},
    {"NAUTOkg/ha", false, false}, {"PAUTOkg/ha", false, false}, {"NGRZkg/ha", false, false},
    {"PGRZkg/ha", false, false}, {"NRAINkg/ha", false, false}, {"NFIXkg/ha", false, false},
    {"F-MNkg/ha", false, false}, {"A-MNkg/ha", false, false}, {"A-SNkg/ha", false, true},
    {"F-MPkg/ha", false, false}, {"AO-LPkg/ha", false, false}, {"L-APkg/ha", false, true},
    {"A-SPkg/ha", false, true},  {"DNITkg/ha", false, false}, {"NUPkg/ha", false, false},
    {"PUPkg/ha", false, false},  {"ORGNkg/ha", false, false}, {"ORGPkg/ha", false, false},
    {"SEDPkg/ha", false, false}, {"NSURQkg/ha", false, false}, {"NLATQkg/ha", false, false},
    {"NO3Lkg/ha", false, false}, {"NO3GWkg/ha", false, false}, {"SOLPkg/ha", false, false},
    {"P_GWkg/ha", false, false}, {"W_STRS", false, false},    {"TMP_STRS", false, false},
    {"N_STRS", false, false},    {"P_STRS", false, false},    {"BIOMt/ha", true, false},
    {"LAI", true, false},        {"YLDt/ha", false, false},
}};
// clang-format on

}  // namespace swat
