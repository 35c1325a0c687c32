#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/session.h"
#include "support/appfolder.h"
#include "support/fakehost.h"
#include "support/modeloutput.h"
#include "support/tempdir.h"

namespace zel::test {

// A plan for one field and a year of model output whose every month is alike:
// 25.4 mm rain, 2.54 mm runoff, 1 t/ha sediment, 0.5/0.25/0.125 kg/ha organic,
// sediment and soluble P, 4 t/ha biomass.
struct ReportFixture : AppFolderTest {
  static SbsRow everyMonth() { return SbsRow{1, 25.4, 2.54, 1, 0.5, 0.25, 0.125, 4}; }

  void SetUp() override {
    session.options.integrityCheckOn = false;
    session.options.inputChecksOn = false;
    record.curveNumberText = "74";
    Plan& p = session.plan;
    p.Owner = "Ann Owner";
    p.planmaker = "Pat Planner";
    p.field = "North 40";
    p.mydate = "03/01/2026";
    p.Area = "40";
    p.slope = "3";
    p.Soil = "BaB  BATES";
    p.Forage = "Cool";
    p.STP = "120";
    p.MINF = "1500";
    p.YG = "3";
    p.E = "400000";
    p.N = "4000000";
    p.Datum = "UTM 83";
    p.ALLP = "2";
    p.months[0] = MonthRow{1, "1.5", "100", "50", "30", "20"};
    app.write("soils/soilindex.txt", "MOKO,C\r\nBATES,B\r\n");
    app.write("bin/output.std", outputStd("   6.0"));
    writeModelOutput(simulatedYears(kFewestYears, everyMonth()));
  }

  void writeModelOutput(const std::vector<SbsRow>& rows) {
    app.write("bin/basins.sbs", sbsFile(rows));
  }
  std::string reportPath() const { return app.file("bin/output.txt"); }

  // The file's lines split at CR LF; `ended` tells whether the last one had one.
  static std::vector<std::string> linesOf(const std::string& bytes, bool* ended = nullptr) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
      auto end = bytes.find("\r\n", start);
      if (end == std::string::npos) {
        lines.push_back(bytes.substr(start));
        if (ended) *ended = false;
        return lines;
      }
      lines.push_back(bytes.substr(start, end - start));
      start = end + 2;
    }
    if (ended) *ended = true;
    return lines;
  }

  // Characters first..last (from 1) of a line.
  static std::string columns(const std::string& line, std::size_t first, std::size_t last) {
    return line.substr(first - 1, last - first + 1);
  }
};

}  // namespace zel::test
