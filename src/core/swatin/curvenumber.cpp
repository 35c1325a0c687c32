#include "core/swatin/curvenumber.h"

#include "core/base/numeric.h"

namespace zel {
namespace {

// Columns: s <= 1, middle, s = 3, s >= 4.
struct CnRow {
  std::string_view group;
  std::array<double, 4> column;
};
constexpr std::array<CnRow, 4> kTable = {{
    {"A", {68, 49, 39, 30}},
    {"B", {79, 69, 61, 58}},
    {"C", {86, 79, 74, 71}},
    {"D", {89, 84, 80, 78}},
}};

constexpr double kReduction = 5;

double tableValue(const std::array<double, 4>& col, double s, bool smooth) {
  if (s <= 1) return col[0];
  if (!smooth && s > 1 && s < 3) return col[1];
  if (smooth) {
    if (s == 2) return col[1];
    if (s > 1 && s < 2) return col[0] + (col[1] - col[0]) * (s - 1);
    if (s > 2 && s < 3) return col[1] + (col[2] - col[1]) * (s - 2);
  }
  if (s == 3) return col[2];
  if (s >= 4) return col[3];
  return 0;  // 3 < s < 4 does not arise from any plan
}

}  // namespace

int grazedMonths(const std::array<MonthRow, 12>& months) {
  int g = 0;
  for (const auto& m : months)
    if (!m.GR.empty() && toSingle(m.GR) != 0) ++g;
  return g;
}

double conditionScore(int grazed, double minForage) {
  double s = grazed == 0 ? 4 : 0;
  if (minForage < 400) {
    s += 1;
  } else if (minForage < 900) {
    s += 1 + 2 * (minForage - 400) / 500;
  } else {
    s += 3;
  }
  return s;
}

double tableCN2(std::string_view group, double score, bool smooth) {
  double value = 0;
  for (const auto& row : kTable)
    if (row.group == group) value = tableValue(row.column, score, smooth);
  return value - kReduction;
}

FieldValue choosecn2(const Session& session, Host& host, std::string_view group,
                     RunRecord& record) {
  const std::string& override = session.options.cnoverride;
  if (!override.empty()) {
    host.message("Curve number overide in effect, CN2 set to " + override);
    record.curveNumberText = override;
    return override;
  }
  const Plan& plan = session.plan;
  const double score =
      conditionScore(grazedMonths(plan.months), static_cast<double>(toSingle(plan.MINF)));
  const double cn2 = tableCN2(group, score, session.options.smoothCurveNumbers);
  record.curveNumberText = plainNumber(cn2);
  return cn2;
}

}  // namespace zel
