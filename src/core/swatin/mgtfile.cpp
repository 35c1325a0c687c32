#include "core/swatin/mgtfile.h"

#include <string>
#include <vector>

#include "core/base/choices.h"
#include "core/base/fixedfield.h"
#include "core/base/mgtlayout.h"
#include "core/swatin/curvenumber.h"
#include "core/swatin/modelfile.h"
#include "core/swatin/planvalue.h"
#include "core/swatin/soilindex.h"

namespace zel {
namespace {

constexpr double kLbPerAcreToKgPerHa = 1.12;
constexpr double kP2O5ToP = 0.44;

struct ForageKind {
  std::string_view name;
  double heatUnits;
  int plantCode;
};
constexpr std::array<ForageKind, 3> kForageKinds = {{
    {"Warm", 1500, 40},
    {"Cool", 5000, 38},
    {"Mixed", 5000, 98},
}};

std::string monthField(const char* code, const char* label, std::size_t month) {
  return std::string(code) + " (" + label + ") of " + std::string(kMonthLabels[month]);
}

// An amount in kg/ha: lb/acre times 1.12, then times 0.44 for P2O5, in that
// order; 0 for an empty text.
std::optional<double> amount(Host& host, const std::string& text, bool p2o5,
                             const std::string& field) {
  if (text.empty()) return 0.0;
  auto v = planNumber(host, text, field);
  if (!v) return std::nullopt;
  double kgPerHa = *v * kLbPerAcreToKgPerHa;
  if (p2o5) kgPerHa = kgPerHa * kP2O5ToP;
  if (!finiteOrStop(host, kgPerHa, text, field)) return std::nullopt;
  return kgPerHa;
}

std::optional<MonthOperations> readMonth(const MonthRow& row, std::size_t i, Host& host) {
  MonthOperations op;
  op.litter = !row.LN.empty() || !row.LP.empty();
  op.commercial = !row.CN.empty() || !row.CP.empty();
  auto ln = amount(host, row.LN, false, monthField("LN", "Litter N (lb/acre)", i));
  if (!ln) return std::nullopt;
  auto lp = amount(host, row.LP, true, monthField("LP", "Litter P2O5 (lb/acre)", i));
  if (!lp) return std::nullopt;
  auto cn = amount(host, row.CN, false, monthField("CN", "Commercial N (lb/acre)", i));
  if (!cn) return std::nullopt;
  auto cp = amount(host, row.CP, true, monthField("CP", "Commercial P2O5 (lb/acre)", i));
  if (!cp) return std::nullopt;
  op.litterN = *ln;
  op.litterP = *lp;
  op.commercialN = *cn;
  op.commercialP = *cp;
  op.hay = row.hay == 1;
  if (!row.GR.empty()) {
    const std::string field = monthField("GR", "Stocking Rate (AU/acre)", i);
    auto gr = planSingle(host, row.GR, field);
    if (!gr) return std::nullopt;
    if (*gr != 0) {
      op.grazed = true;
      op.eaten = 28 * *gr;
      op.trampled = op.eaten / 4;
      op.manure = 9 * *gr;
      if (!finiteOrStop(host, static_cast<double>(op.eaten), row.GR, field)) return std::nullopt;
      op.days = i == 1 ? 28 : 30;
    }
  }
  return op;
}

// A field's mask, checked at compile time against the field's width in the layout.
template <std::size_t N>
consteval std::string_view mask(const char (&text)[N], mgt::Columns c) {
  if (static_cast<int>(N - 1) != c.width()) throw "mask and layout differ in width";
  return {text, N - 1};
}

std::string blanks(mgt::Columns c) {
  return std::string(static_cast<std::size_t>(c.width()), ' ');
}

std::string head(int month, int code) {
  return FixedField(month, mask("0000", mgt::kMonth)) + FixedField(1.0, mask("0000", mgt::kDay)) +
         FixedField(0.0, mask("0000.000", mgt::kHeatUnitShare)) +
         FixedField(code, mask("0000", mgt::kOpCode));
}

std::string fertiliser(int month, int fertCode, double kgPerHa) {
  return head(month, mgt::kFertilise) + FixedField(1.0, mask("0000.000", mgt::kSurfaceShare)) +
         FixedField(fertCode, mask("0000", mgt::kFertCode)) +
         FixedField(kgPerHa, mask("0000.000", mgt::kFertAmount));
}

std::vector<std::string> mgtLines(Clock& clock, const MgtInputs& in, const FieldValue& cn2) {
  using namespace mgt;
  std::vector<std::string> lines;
  lines.push_back(titleLine(clock, "  ZEL Calculator 1.0 for SWAT 2000"));
  const double line2[] = {0, 1, 0, 0, 0, 0, 0, in.minForage, 0, 0, 1};
  std::string second;
  for (std::size_t k = 0; k < std::size(line2); ++k) {
    const Columns c = kLine2Fields[k];
    const std::string_view m = c.width() == 1   ? "0"
                               : c.width() == 3 ? "000"
                               : c.width() == 4 ? "0000"
                                                : "00000.00";
    second += k == 9 ? FixedField(cn2, m) : FixedField(line2[k], m);
  }
  lines.push_back(second);
  for (int m = 1; m <= 12; ++m) {
    const MonthOperations& op = in.months[static_cast<std::size_t>(m - 1)];
    lines.push_back(head(m, kTill) + blanks({21, 28}) +
                    FixedField(kMonthlyTillCode, mask("0000", kTillCode)) + blanks({33, 66}) +
                    FixedField(0.0, mask("00.000", kTillCurveNumber)));
    if (m == 1)
      lines.push_back(head(m, kPlant) + FixedField(in.heatUnits, mask("0000.000", kHeatUnits)) +
                      FixedField(in.plantCode, mask("0000", kPlantCode)) +
                      FixedField(0.0, mask("0000.000", kPlantValues[0])) +
                      FixedField(0.0, mask("0000.000", kPlantValues[1])) +
                      FixedField(1.0, mask("0000.000", kPlantValues[2])) + blanks({57, 60}) +
                      FixedField(99, mask("00.000", kPlantTarget)) +
                      FixedField(cn2, mask("00.000", kPlantCurveNumber)));
    if (op.litter) {
      lines.push_back(fertiliser(m, 55, op.litterN));
      lines.push_back(fertiliser(m, 56, op.litterP));
    }
    if (op.commercial) {
      lines.push_back(fertiliser(m, 1, op.commercialN));
      lines.push_back(fertiliser(m, 2, op.commercialP));
    }
    if (op.hay)
      lines.push_back(head(m, kHarvest) + FixedField(0.9, mask("0000.000", kHarvestIndex)) +
                      blanks({29, 32}) + FixedField(0.9, mask("0000.000", kHarvestEfficiency)));
    if (op.grazed)
      lines.push_back(
          head(m, kGraze) + FixedField(static_cast<double>(op.eaten), mask("0000.000", kEaten)) +
          FixedField(op.days, mask("0000", kGrazingDays)) +
          FixedField(static_cast<double>(op.trampled), mask("0000.000", kTrampled)) +
          blanks({41, 48}) + FixedField(static_cast<double>(op.manure), mask("0000.000", kManure)) +
          FixedField(45, mask("0000", kManureCode)));
  }
  lines.emplace_back(" ");
  return lines;
}

}  // namespace

std::optional<MgtInputs> readMgtInputs(const Plan& plan, Host& host) {
  MgtInputs in;
  const ForageKind* kind = nullptr;
  for (const auto& k : kForageKinds)
    if (plan.Forage == k.name) kind = &k;
  if (!kind) {
    host.message("Forage (Forage Type): \"" + plan.Forage +
                     "\" is none of Warm, Cool and Mixed. The run is stopped before the model.",
                 Icon::Critical);
    return std::nullopt;
  }
  in.heatUnits = kind->heatUnits;
  in.plantCode = kind->plantCode;
  auto minf = planSingle(host, plan.MINF, "MINF (Min Dry Forage (lb/acre))");
  if (!minf) return std::nullopt;
  in.minForage = static_cast<double>(*minf) / 0.892;
  for (std::size_t i = 0; i < plan.months.size(); ++i) {
    auto op = readMonth(plan.months[i], i, host);
    if (!op) return std::nullopt;
    in.months[i] = *op;
  }
  return in;
}

bool writemgt(const Session& session, Host& host, Clock& clock, RunRecord& record) {
  auto inputs = readMgtInputs(session.plan, host);
  if (!inputs) return false;
  auto index = readSoilIndex(session, host);
  return index && writemgt(session, *inputs, *index, host, clock, record);
}

bool writemgt(const Session& session, const MgtInputs& inputs, const SoilIndex& soilIndex,
              Host& host, Clock& clock, RunRecord& record) {
  const std::string group = hydrologicGroup(soilIndex, host, soilSeriesName(session.plan.Soil));
  record.soilGroup = {session.plan.Soil, group};
  const FieldValue cn2 = choosecn2(session, host, group, record);
  return writeModelFile(host, session.inWork("000010001.mgt"), mgtLines(clock, inputs, cn2));
}

}  // namespace zel
