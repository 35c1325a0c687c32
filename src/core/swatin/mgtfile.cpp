#include "swatin/mgtfile.h"

#include <string>
#include <vector>

#include "app/choices.h"
#include "swatin/curvenumber.h"
#include "swatin/fixedfield.h"
#include "swatin/modelfile.h"
#include "swatin/planvalue.h"
#include "swatin/soilindex.h"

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

std::string head(int month, int code) {
  return FixedField(month, "0000") + FixedField(1.0, "0000") + FixedField(0.0, "0000.000") +
         FixedField(code, "0000");
}

std::string fertiliser(int month, int fertCode, double kgPerHa) {
  return head(month, 3) + FixedField(1.0, "0000.000") + FixedField(fertCode, "0000") +
         FixedField(kgPerHa, "0000.000");
}

std::vector<std::string> mgtLines(Host& host, const MgtInputs& in, const FieldValue& cn2) {
  std::vector<std::string> lines;
  lines.push_back(titleLine(host, "  ZEL Calculator 1.0 for SWAT 2000"));
  lines.push_back(FixedField(0.0, "0") + FixedField(1.0, "000") + FixedField(0.0, "0000") +
                  FixedField(0.0, "0000") + FixedField(0.0, "00000.00") +
                  FixedField(0.0, "00000.00") + FixedField(0.0, "00000.00") +
                  FixedField(in.minForage, "00000.00") + FixedField(0.0, "00000.00") +
                  FixedField(cn2, "00000.00") + FixedField(1.0, "00000.00"));
  for (int m = 1; m <= 12; ++m) {
    const MonthOperations& op = in.months[static_cast<std::size_t>(m - 1)];
    lines.push_back(head(m, 6) + std::string(8, ' ') + FixedField(79, "0000") +
                    std::string(34, ' ') + FixedField(0.0, "00.000"));
    if (m == 1)
      lines.push_back(head(m, 1) + FixedField(in.heatUnits, "0000.000") +
                      FixedField(in.plantCode, "0000") + FixedField(0.0, "0000.000") +
                      FixedField(0.0, "0000.000") + FixedField(1.0, "0000.000") +
                      std::string(4, ' ') + FixedField(99, "00.000") + FixedField(cn2, "00.000"));
    if (op.litter) {
      lines.push_back(fertiliser(m, 55, op.litterN));
      lines.push_back(fertiliser(m, 56, op.litterP));
    }
    if (op.commercial) {
      lines.push_back(fertiliser(m, 1, op.commercialN));
      lines.push_back(fertiliser(m, 2, op.commercialP));
    }
    if (op.hay)
      lines.push_back(head(m, 7) + FixedField(0.9, "0000.000") + std::string(4, ' ') +
                      FixedField(0.9, "0000.000"));
    if (op.grazed)
      lines.push_back(head(m, 9) + FixedField(static_cast<double>(op.eaten), "0000.000") +
                      FixedField(op.days, "0000") +
                      FixedField(static_cast<double>(op.trampled), "0000.000") +
                      std::string(8, ' ') + FixedField(static_cast<double>(op.manure), "0000.000") +
                      FixedField(45, "0000"));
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

bool writemgt(Session& session, Host& host) {
  auto inputs = readMgtInputs(session.plan, host);
  if (!inputs) return false;
  auto group = findhygroup(session, host, soilSeriesName(session.plan.Soil));
  if (!group) return false;
  const FieldValue cn2 = choosecn2(session, host, *group);
  return writeModelFile(host, session.inWork("000010001.mgt"), mgtLines(host, *inputs, cn2));
}

}  // namespace zel
