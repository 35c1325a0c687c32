#include "support/smallinstall.h"

namespace zel::test {

std::string smallInstallFile(const std::string& name) {
  if (name.size() > 4 && name.substr(name.size() - 4) == ".BSN") {
    std::string text = "basin parameters of " + name + "\r\n       99.000    | old area\r\n";
    for (int i = 3; i <= 10; ++i) text += name + " line " + std::to_string(i) + "\r\n";
    return text;
  }
  return "data of " + name + "\r\n";
}

void writeSmallInstall(const TempAppDir& app) {
  for (const char* stem : {"radidavo", "MR", "MW"})
    for (const char* ext : {".cod", ".PCP", ".TMP"}) {
      const std::string name = std::string(stem) + ext;
      app.write("bin/" + name, smallInstallFile(name));
    }
  for (const char* name : {"Zuzar.BSN", "ZEL.BSN", "SWAT.BSN", "Illinois.BSN"})
    app.write(std::string("bin/") + name, smallInstallFile(name));
  app.write("soils/NIXA.sol", "soil profile NIXA\r\n");
  app.write("soils/BATES.sol", "soil profile BATES\r\n");
  app.write("soils/soilindex.txt", "NIXA,B\r\nBATES,C\r\n");
}

Plan writablePlan() {
  Plan p;
  p.Soil = "NfC  NIXA";
  p.Forage = "Warm";
  p.STP = "50";
  p.MINF = "500";
  p.slope = "5";
  p.SL = "200";
  return p;
}

std::string crlfText(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

Plan soundPlan() {
  Plan p;
  p.Owner = "R. Field";
  p.planmaker = "A. Planner";
  p.mydate = "04/01/2026";
  p.Area = "40";
  p.Soil = "NfC  NIXA";
  p.Forage = "Warm";
  p.STP = "100";
  p.slope = "5";
  p.SL = "200";
  p.MINF = "1000";
  p.ALLP = "2.5";
  p.YG = "3";
  p.months[4].GR = "0.5";
  p.months[3].LN = "40";
  p.months[3].LP = "45";
  return p;
}

}  // namespace zel::test
