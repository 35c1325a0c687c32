#include "core/results/reportparts.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "core/base/fixedfield.h"
#include "core/base/numeric.h"
#include "core/base/textfile.h"
#include "core/base/version.h"

namespace zel {

const std::array<std::string_view, 12> kReportMonthNames = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jly", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A value beyond the single range (possible only with the checks off) would
// print as no number; it counts as no value instead.
float reportAllocation(const Plan& plan) {
  float value = isSingleNumeric(plan.ALLP) ? toSingle(plan.ALLP) : 0.0F;
  return value > 0.0F ? value : 0.0001F;
}

float monthValue(const std::string& text) {
  if (text.empty() || !isSingleNumeric(text)) return 0.0F;
  return toSingle(text);
}

ManagementTotals managementTotals(const Plan& plan) {
  ManagementTotals t;
  for (const MonthRow& m : plan.months) {
    t.LN += monthValue(m.LN);
    t.LP += monthValue(m.LP);
    t.CN += monthValue(m.CN);
    t.CP += monthValue(m.CP);
  }
  return t;
}

ReportFigures verdictFigures(double totalP, float allocation) {
  ReportFigures f;
  f.totalP = totalP;
  f.allocation = allocation;
  f.pct = (totalP - f.allocation) / f.allocation * 100.0;
  return f;
}

ReportFigures reportFigures(const SwatResults& r, float allocation, double forageFactor) {
  ReportFigures f = verdictFigures(r.annualTotalP(), allocation);
  f.hasTable = true;
  f.annualPrecip = r.annualPrecip();
  f.annualRunoff = r.annualRunoff();
  f.annualSediment = r.annualSediment();
  double forage = 0;
  for (int m = 1; m <= 12; ++m) {
    const auto i = static_cast<std::size_t>(m - 1);
    f.monthPrecip[i] = r.meanPrecip(m);
    f.monthRunoff[i] = r.meanRunoff(m);
    f.monthSediment[i] = r.meanSediment(m);
    f.monthTotalP[i] = r.meanTotalP(m);
    f.monthForage[i] = r.meanForage(m) * forageFactor;
    forage += f.monthForage[i];
  }
  f.annualForage = forage / 12.0;
  f.years = r.yearLines;
  return f;
}

bool exceeded(const ReportFigures& f) {
  return f.totalP > f.allocation;
}

std::array<std::string, 2> verdictLines(const ReportFigures& f) {
  if (exceeded(f))
    return {"WARNING: ZEL Calculator predicts this management scenario will exceed",
            "the allowable phosphorus load by " + FixedField(f.pct, "0000.0") + "%"};
  return {"Congratulations: ZEL Calculator predicts this management scenario will meet",
          "the allowable phosphorus P Load using only" + FixedField(f.pct + 100.0, "000.0") +
              "% of the allocated amount."};
}

std::vector<std::string> reportHeadLines(const Session& session, const Stamp& stamp,
                                         const std::string& hydrologicGroup,
                                         const std::string& curveNumberText,
                                         std::string_view developerCaption) {
  const Plan& p = session.plan;
  return {
      "Created " + stamp.shortDate + "  " + stamp.longTime + "  by ZEL Calculator " + kVersionText,
      "",
      "Field Owner: " + p.Owner,
      std::string(developerCaption) + p.planmaker,
      "Field Description: " + p.field,
      "Plan Date: " + p.mydate,
      "Field Area (acres): " + p.Area,
      "Field Slope (%): " + p.slope,
      "Soil Type: " + p.Soil + "  Hydrologic Group " + hydrologicGroup,
      "Curve Number: " + curveNumberText,
      "Forage Type: " + p.Forage,
      "Soil Test P (ppm): " + p.STP,
      "Minimum Standing Forage (lb/acre): " + p.MINF,
      "Forage Yield Goal (ton/acre): " + p.YG,
      "UTM Coordinates: " + p.E + "E " + p.N + "N " + p.Datum,
  };
}

// Compared as folders, not as texts, so that "bin/./", "bin//" or a path
// through a symbolic link still count as bin.
bool reportInBin(const Session& session, const std::string& reportPath) {
  auto slash = reportPath.rfind('/');
  std::string folder = slash == std::string::npos ? "." : reportPath.substr(0, slash + 1);
  std::error_code ec;
  bool same = std::filesystem::equivalent(folder, session.work(), ec);
  return !ec && same;
}

bool writeReportFile(Host& host, const std::string& reportPath,
                     const std::vector<std::string>& lines, bool lastLineEnd) {
  std::string error;
  if (writeTextFile(reportPath, lines, &error, lastLineEnd)) return true;
  host.message("The report cannot be written: " + error, Icon::Critical);
  return false;
}

std::string nutrientCells(double litterN, double litterP, double commercialN, double commercialP) {
  return FixedField(litterN, "000") + " " + FixedField(litterP, "000") + "    " +
         FixedField(commercialN, "000") + " " + FixedField(commercialP, "000") + "  ";
}

std::string waterCells(double precip, double runoff, double sediment) {
  return FixedField(precip, "000.00") + " " + FixedField(runoff, "000.00") + "  " +
         FixedField(sediment, "000.000") + "   ";
}

void appendReportTable(std::vector<std::string>& lines, const std::array<std::string, 3>& headings,
                       const std::function<std::string(int month)>& monthRow, std::size_t dashes,
                       const std::string& annualRow) {
  lines.insert(lines.end(), {"", "", headings[0], headings[1], headings[2], ""});
  for (int m = 1; m <= 12; ++m) {
    lines.push_back(monthRow(m));
    lines.push_back(" ");
  }
  lines.push_back(std::string(dashes, '-'));
  lines.push_back(annualRow);
  lines.push_back(" ");
}

std::string nutrientCells(const MonthRow& row) {
  return nutrientCells(monthValue(row.LN), monthValue(row.LP), monthValue(row.CN),
                       monthValue(row.CP));
}

std::string monthLead(const MonthRow& row, int month) {
  return std::string(kReportMonthNames[static_cast<std::size_t>(month - 1)]) + "    " +
         (row.hay == 1 ? "X" : " ");
}

}  // namespace zel
