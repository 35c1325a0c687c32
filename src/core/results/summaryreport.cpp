#include "core/results/summaryreport.h"

#include "core/base/fixedfield.h"
#include "core/results/reportparts.h"
#include "core/results/swatoutput.h"

namespace zel {
namespace {

std::string monthRow(const SwatResults& r, const MonthRow& row, int m) {
  std::string s = monthLead(row, m) + "     ";
  s += FixedField(monthValue(row.GR), "0.0") + "  ";
  s += nutrientCells(row);
  s += waterCells(r.meanPrecip(m), r.meanRunoff(m), r.meanSediment(m));
  s += FixedField(r.meanTotalP(m), "000.00") + "      ";
  s += FixedField(r.meanForage(m), "000.00") + " ";
  return s;
}

std::string annualRow(const SwatResults& r, const ManagementTotals& t) {
  std::string s = "Annual Totals     ";
  s += nutrientCells(t.LN, t.LP, t.CN, t.CP);
  s += waterCells(r.annualPrecip(), r.annualRunoff(), r.annualSediment());
  s += FixedField(r.annualTotalP(), "000.00") + " ";
  return s;
}

void showVerdict(Host& host, const ReportFigures& f) {
  const std::string totalP = FixedField(f.totalP, "000.00");
  if (exceeded(f))
    host.message("WARNING: Total P for this scenario is" + totalP +
                     " lb/acre, P Allocation Exceeded by " + FixedField(f.pct, "0000.0") + "%",
                 Icon::Exclamation, Buttons::Ok, "P Load Exceeded");
  else
    host.message("SUCCESS: Total P for this scenario is" + totalP + " lb/acre, P Load at" +
                     FixedField(f.pct + 100.0, "000.0") + "% of the allocated amount.",
                 Icon::Information, Buttons::Ok, "Allocation met");
}

}  // namespace

bool summaryreport(const Session& session, Host& host, Clock& clock, RunRecord& record,
                   const std::string& reportPath, ReportFigures* figures) {
  const float allocation = reportAllocation(session.plan);
  auto results = readswatoutput(session, host, nullptr, {}, &record.soilGroup);
  if (!results) {
    if (figures) figures->incompleteRun = true;
    return false;
  }
  const SwatResults& r = *results;
  const ReportFigures f = reportFigures(r, allocation, 1.0);

  std::vector<std::string> lines = reportHeadLines(session, clock.now(), r.hydrologicGroup,
                                                   record.curveNumberText, "Plan Developer: ");
  lines.push_back("Allowed P Allocation (lb/acre/year): " + FixedField(allocation, "0.00"));
  lines.push_back("Hay Harvested (ton/acre/year): " +
                  (r.hayHarvest ? FixedField(*r.hayHarvest, "0.0") : std::string("?????")));
  appendReportTable(
      lines,
      {"Month Hay Stocking  Litter  Commercial Precip Runoff Sediment   Total     Available ",
       "            Rate    N  P2O5   N  P2O5                         Phosphorus    Forage  ",
       "          (AU/acre) ----(Lb/acre)----   (in)   (in)  (t/acre) (lb/acre) "
       "(Dry ton/acre)  "},
      [&](int m) { return monthRow(r, session.plan.months[static_cast<std::size_t>(m - 1)], m); },
      84, annualRow(r, managementTotals(session.plan)));
  lines.push_back(std::string(30, ' '));

  // Only the planner's own run, whose report lies in bin, gets the verdict;
  // a batch report beside its plan file ends with the blank line.
  const bool inBin = reportInBin(session, reportPath);
  if (inBin) {
    auto verdict = verdictLines(f);
    lines.push_back(verdict[0]);
    lines.push_back(verdict[1]);
  }
  if (!writeReportFile(host, reportPath, lines, !inBin)) return false;
  if (figures) *figures = f;
  if (!inBin) return true;

  showVerdict(host, f);
  if (host.ask("Do you wish to see more detailed output?", "More Output?"))
    record.reportToShow = reportPath;
  return true;
}

}  // namespace zel
