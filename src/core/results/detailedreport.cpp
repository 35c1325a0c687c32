#include "core/results/detailedreport.h"

#include <vector>

#include "core/base/fixedfield.h"
#include "core/base/numeric.h"
#include "core/base/textfile.h"
#include "core/results/monthlytable.h"
#include "core/results/reportparts.h"
#include "core/results/swatoutput.h"

namespace zel {
namespace {

// The detailed report's forage carries a factor the summary omits.
constexpr double kForageFactor = 1.1;

std::string monthRow(const SwatResults& r, const MonthRow& row, int m) {
  std::string s = monthLead(row, m) + "  ";
  s += FixedField(monthValue(row.GR), "0.0") + " ";
  s += nutrientCells(row);
  s += waterCells(r.meanPrecip(m), r.meanRunoff(m), r.meanSediment(m));
  s += FixedField(r.meanP(m, Solp), "000.00") + "    ";
  s += FixedField(r.meanP(m, Orgp), "000.00") + "     ";
  s += FixedField(r.meanP(m, Sedp), "000.00") + "     ";
  s += FixedField(r.meanTotalP(m), "000.00") + "      ";
  s += FixedField(r.meanForage(m) * kForageFactor, "000.00") + " ";
  return s;
}

std::string annualRow(const SwatResults& r, const ManagementTotals& t) {
  std::string s = "Annual Totals ";
  s += nutrientCells(t.LN, t.LP, t.CN, t.CP);
  s += waterCells(r.annualPrecip(), r.annualRunoff(), r.annualSediment());
  s += FixedField(r.annualP(Solp), "000.00") + "    ";
  s += FixedField(r.annualP(Orgp), "000.00") + "     ";
  s += FixedField(r.annualP(Sedp), "000.00") + "     ";
  s += FixedField(r.annualTotalP(), "000.00") + " ";
  return s;
}

// monthly.txt: created with its header once the model's output is known to
// be there, filled once its lines have been read.
class MonthlyTable {
 public:
  explicit MonthlyTable(std::string path) : path_(std::move(path)) {}

  bool create(Host& host) { return write(host); }
  void add(const SbsLine& line) { lines_.push_back(monthlyRow(line)); }
  bool finish(Host& host) { return write(host); }

 private:
  bool write(Host& host) {
    std::string error;
    if (writeTextFile(path_, lines_, &error)) return true;
    host.message("The monthly table cannot be written: " + error, Icon::Critical);
    return false;
  }

  std::string path_;
  std::vector<std::string> lines_{kMonthlyHeader};
};

}  // namespace

bool detailedreport(const Session& session, Host& host, Clock& clock, RunRecord& record,
                    const std::string& reportPath, ReportFigures* figures) {
  const float allocation = reportAllocation(session.plan);
  MonthlyTable table(monthlyTablePath(session));
  const LineHook hook = [&table](const SbsLine& line) { table.add(line); };
  bool tableOk = true;
  auto results = readswatoutput(
      session, host, &hook, [&] { return tableOk = table.create(host); }, &record.soilGroup);
  if (!results) {
    if (figures) figures->incompleteRun = tableOk;
    return false;
  }
  if (!table.finish(host)) return false;
  const SwatResults& r = *results;
  const ReportFigures f = reportFigures(r, allocation, kForageFactor);

  std::vector<std::string> lines = reportHeadLines(session, clock.now(), r.hydrologicGroup,
                                                   record.curveNumberText, "Plan Maker: ");
  lines.push_back("Allowed P Allocation (lb/acre/year): " + plainNumber(allocation, 7));
  lines.push_back("Hay Harvested (ton/acre): " +
                  (r.hayHarvest ? plainNumber(*r.hayHarvest) : std::string("?????")));
  appendReportTable(
      lines,
      {"Month Hay Graze  Litter  Commercial Precip Runoff Sediment  Soluble   Organic    "
       "Sediment    Total    Available ",
       "                 N  P2O5   N  P2O5                        Phosphorus Phosphorus "
       "Phosphorus Phosphorus   Forage  ",
       "                 ----(Lb/acre)----   (in)   (in)  (t/acre) (lb/acre)  (lb/acre)  "
       "(lb/acre)  (lb/acre)(Dry ton/acre)  "},
      [&](int m) { return monthRow(r, session.plan.months[static_cast<std::size_t>(m - 1)], m); },
      111, annualRow(r, managementTotals(session.plan)));
  // The verdict is always written in, wherever the report goes.
  auto verdict = verdictLines(f);
  lines.push_back(verdict[0]);
  lines.push_back(verdict[1] + std::string(30, ' '));
  if (!writeReportFile(host, reportPath, lines, true)) return false;
  if (figures) *figures = f;

  if (reportInBin(session, reportPath)) record.reportToShow = reportPath;
  return true;
}

}  // namespace zel
