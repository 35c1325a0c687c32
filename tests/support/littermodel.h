#pragma once

#include <atomic>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/base/numeric.h"
#include "core/base/textfile.h"
#include "core/platform/processcontrol.h"
#include "support/modeloutput.h"

namespace zel::test {

// A stand-in model for searches over litter rates: it reads the litter P the
// management file applies and the field's slope, and writes sixteen years of
// output whose Total P (lb/acre/year) is lossOf(slope %, litter lb P2O5/acre);
// the years swing about that mean by ±40%, alike for every rate. Safe to run
// from several threads at once.
class LitterModel : public ProcessControl {
 public:
  using Loss = std::function<double(int slopePercent, double litterP2O5)>;
  explicit LitterModel(Loss lossOf) : lossOf_(std::move(lossOf)) {}

  static constexpr int kYears = 16;
  static constexpr int kFirstYear = 1975;
  // Year y's share of the mean (from 0): 0.6, 0.867, 1.133, 1.4, again and again.
  static double swing(int y) { return 1.0 + 0.4 * ((y % 4) - 1.5) / 1.5; }

  ProcessOutcome run(const ProcessRequest& request, const CancelSource*) override {
    ++runs;
    const std::string dir = request.workingDir;
    auto hru = readRawLines(dir + "/000010001.hru");
    auto mgt = readRawLines(dir + "/000010001.mgt");
    ProcessOutcome o;
    o.started = true;
    o.exitCode = 0;
    if (!hru || hru->size() < 4 || !mgt) {
      o.exitCode = 1;
      return o;
    }
    const int slope = static_cast<int>(std::lround(toNumber((*hru)[3].substr(0, 13)) * 100));
    double litterKgHa = 0;
    for (const std::string& line : *mgt) {
      if (line.size() < 40 || toNumber(line.substr(16, 4)) != 3) continue;
      if (toNumber(line.substr(28, 4)) == 56) litterKgHa += toNumber(line.substr(32, 8));
    }
    const double rate = litterKgHa / (1.12 * 0.44);
    const double mean = lossOf_(slope, rate);
    std::vector<SbsRow> rows;
    for (int y = 0; y < kYears; ++y) {
      const double kgHa = mean * swing(y) / 0.892;
      SbsRow month{1, 80, 8, 0.5, kgHa / 12 * 0.3, kgHa / 12 * 0.5, kgHa / 12 * 0.2, 3};
      for (int m = 1; m <= 12; ++m) {
        month.month = m;
        rows.push_back(month);
      }
      rows.push_back(SbsRow{static_cast<double>(kFirstYear + y), 960, 96, 6, kgHa * 0.3, kgHa * 0.5,
                            kgHa * 0.2, 3});
    }
    writeFileAtomic(dir + "/basins.sbs", sbsFile(rows));
    writeFileAtomic(dir + "/output.std", outputStd("   6.0"));
    return o;
  }

  std::atomic<int> runs{0};

 private:
  Loss lossOf_;
};

}  // namespace zel::test
