#include "core/swatin/chmfile.h"

#include <string>
#include <vector>

#include "core/base/fixedfield.h"
#include "core/swatin/modelfile.h"
#include "core/swatin/planvalue.h"

namespace zel {
namespace {

constexpr const char* kStp = "STP (ppm)";
constexpr int kLayers = 10;
constexpr int kLabileLayers = 3;

// A nutrient row whose ten layers are all zero.
std::string zeroRow(const std::string& label) {
  std::string row = label;
  for (int i = 0; i < kLayers; ++i) row += "        0.00";
  return row;
}

}  // namespace

std::optional<float> readLabileP(const Plan& plan, Host& host) {
  auto stp = planSingle(host, plan.STP, kStp);
  if (!stp) return std::nullopt;
  return storedSingle(host, static_cast<double>(*stp) / 2.5, plan.STP, kStp);
}

bool writechm(const Session& session, Host& host, Clock& clock) {
  auto labile = readLabileP(session.plan, host);
  return labile && writechm(session, *labile, host, clock);
}

bool writechm(const Session& session, float labileP, Host& host, Clock& clock) {
  std::string labileRow = " Soil labile P [mg/kg]    :";
  for (int layer = 1; layer <= kLayers; ++layer)
    labileRow +=
        FixedField(layer <= kLabileLayers ? static_cast<double>(labileP) : 0.0, "000000000.00");

  std::vector<std::string> lines = {
      titleLine(clock, "  ZEL Calculator 1.0 for SWAT 2000"),
      "Soil Nutrient Data",
      " Soil Layer               :           1           2           3           4           5"
      "           6           7           8           9          10",
      zeroRow(" Soil NO3 [mg/kg]         :"),
      zeroRow(" Soil organic N [mg/kg]   :"),
      labileRow,
      zeroRow(" Soil organic P [mg/kg]   :"),
      "",
      "Soil Pesticide Data",
      " Pesticide  Pst on plant    Pst in 1st soil layer Pst enrichment",
      "   #           [kg/ha]           [kg/ha]           [kg/ha]",
  };
  for (int i = 0; i < 10; ++i)
    lines.emplace_back("   0              0.00              0.00              0.00");
  lines.emplace_back(" ");
  return writeModelFile(host, session.inWork("000010001.chm"), lines);
}

}  // namespace zel
