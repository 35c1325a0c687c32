#include "weather.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>

#include "data/datafiles.h"

namespace zel::test {
namespace {

using datagen::Station;
}  // namespace
}  // namespace zel::test

namespace zel::datagen {
// Names a station in test output instead of dumping its bytes.
void PrintTo(const Station& s, std::ostream* os) {
  *os << s.file;
}
}  // namespace zel::datagen

namespace zel::test {
namespace {
using datagen::Station;

TEST(DatasetFiles, EveryFileThatDatasetSelectionCopiesExists) {
  for (const char* name :
       {"radidavo.cod", "radidavo.PCP", "radidavo.TMP", "MR.cod", "MR.PCP", "MR.TMP", "MW.cod",
        "MW.PCP", "MW.TMP", "Zuzar.BSN", "ZEL.BSN", "SWAT.BSN", "Illinois.BSN"})
    EXPECT_TRUE(std::filesystem::is_regular_file(installed(std::string("bin/") + name))) << name;
}

// NAME -> value of a control file's "<value>    | NAME : text" lines.
std::map<std::string, std::string> controlValues(const std::vector<std::string>& lines) {
  std::map<std::string, std::string> v;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    EXPECT_GE(l.size(), 22U) << l;
    EXPECT_EQ(l.substr(16, 6), "    | ") << l;
    const auto colon = l.find(" : ", 22);
    if (colon == std::string::npos) {
      ADD_FAILURE() << "no name: " << l;
      continue;
    }
    v[l.substr(22, colon - 22)] = l.substr(0, 16);
  }
  return v;
}

double correlation(const std::array<double, 12>& a, const std::array<double, 12>& b) {
  double ma = 0, mb = 0;
  for (int i = 0; i < 12; ++i) ma += a[i] / 12, mb += b[i] / 12;
  double sab = 0, saa = 0, sbb = 0;
  for (int i = 0; i < 12; ++i) {
    sab += (a[i] - ma) * (b[i] - mb);
    saa += (a[i] - ma) * (a[i] - ma);
    sbb += (b[i] - mb) * (b[i] - mb);
  }
  return sab / std::sqrt(saa * sbb);
}

int intValue(const std::string& field) {
  return std::stoi(field);
}
double num(const std::string& s) {
  return std::stod(s);
}

struct Record {
  std::vector<std::string> cod, pcp, tmp;
};

class Dataset : public ::testing::TestWithParam<Station> {
 protected:
  Record read() const {
    const std::string stem = installed("bin/" + GetParam().file);
    return {crlfLines(stem + ".cod"), crlfLines(stem + ".PCP"), crlfLines(stem + ".TMP")};
  }
};

TEST_P(Dataset, ControlFileNamesItsYearsAndPrintSettings) {
  const auto v = controlValues(read().cod);
  for (const char* name : {"NBYR", "IYR", "IDAF", "IDAL", "IPRINT", "NYSKIP"})
    ASSERT_TRUE(v.count(name)) << name;
  EXPECT_EQ(intValue(v.at("NBYR")), GetParam().years);
  EXPECT_EQ(intValue(v.at("IYR")), GetParam().firstYear);
  EXPECT_EQ(intValue(v.at("IDAF")), 1);
  EXPECT_EQ(intValue(v.at("IDAL")), 0);
  EXPECT_EQ(intValue(v.at("IPRINT")), 0);
  if (GetParam().file == "radidavo") {
    EXPECT_EQ(intValue(v.at("NBYR")), 16);
    EXPECT_EQ(intValue(v.at("IYR")), 1975);
  }
}

TEST_P(Dataset, RecordsCoverWholeYearsDayByDayWithSoundValues) {
  const Record r = read();
  const auto cod = controlValues(r.cod);
  const int first = intValue(cod.at("IYR"));
  const int years = intValue(cod.at("NBYR"));
  ASSERT_GE(r.pcp.size(), 4U);
  ASSERT_GE(r.tmp.size(), 4U);
  EXPECT_EQ(r.pcp[1].substr(0, 7), "Lati   ");
  EXPECT_EQ(r.pcp[2].substr(0, 7), "Long   ");
  EXPECT_EQ(r.pcp[3].substr(0, 7), "Elev   ");
  EXPECT_EQ(r.pcp[1].size(), 12U);
  EXPECT_EQ(r.tmp[1].size(), 17U);
  EXPECT_EQ(num(r.pcp[1].substr(7)), GetParam().latitude);
  EXPECT_EQ(num(r.tmp[2].substr(7)), GetParam().longitude);

  std::size_t line = 4;
  for (int y = first; y < first + years; ++y) {
    for (int d = 1; d <= datagen::daysInYear(y); ++d, ++line) {
      ASSERT_LT(line, r.pcp.size()) << "precipitation ends at " << y << "/" << d;
      ASSERT_LT(line, r.tmp.size()) << "temperature ends at " << y << "/" << d;
      char stamp[32];
      std::snprintf(stamp, sizeof stamp, "%04d%03d", y, d);
      const std::string& p = r.pcp[line];
      const std::string& t = r.tmp[line];
      ASSERT_EQ(p.size(), 12U) << p;
      ASSERT_EQ(t.size(), 17U) << t;
      ASSERT_EQ(p.substr(0, 7), stamp) << p;
      ASSERT_EQ(t.substr(0, 7), stamp) << t;
      EXPECT_GE(num(p.substr(7, 5)), 0.0) << p;
      EXPECT_GE(num(t.substr(7, 5)), num(t.substr(12, 5))) << t;
    }
  }
  EXPECT_EQ(line, r.pcp.size()) << "precipitation lines after the last year";
  EXPECT_EQ(line, r.tmp.size()) << "temperature lines after the last year";
}

TEST_P(Dataset, RecordMatchesTheNormalsItWasFittedTo) {
  const Station& st = GetParam();
  const Record r = read();
  double total = 0;
  std::array<double, 12> precip{}, tmax{}, tmin{};
  std::array<int, 12> days{};
  for (std::size_t i = 4; i < r.pcp.size(); ++i) {
    const int year = std::stoi(r.pcp[i].substr(0, 4));
    int doy = std::stoi(r.pcp[i].substr(4, 3));
    int m = 0;
    while (doy > datagen::daysInMonth(year, m)) doy -= datagen::daysInMonth(year, m++);
    const double p = num(r.pcp[i].substr(7, 5));
    total += p;
    precip[m] += p;
    tmax[m] += num(r.tmp[i].substr(7, 5));
    tmin[m] += num(r.tmp[i].substr(12, 5));
    ++days[m];
  }
  double normal = 0;
  for (double p : st.precip) normal += p;
  EXPECT_GE(normal, 1100);
  EXPECT_LE(normal, 1210);
  EXPECT_NEAR(total / st.years, normal, 0.10 * normal);
  // Single months of a short record stray further; the seasonal shape must hold.
  for (double& p : precip) p /= st.years;
  EXPECT_GE(correlation(precip, st.precip), 0.6);
  for (int m = 0; m < 12; ++m) {
    SCOPED_TRACE("month " + std::to_string(m + 1));
    EXPECT_NEAR(precip[m], st.precip[m], 0.5 * st.precip[m]);
    EXPECT_NEAR(tmax[m] / days[m], st.tmaxMean[m], 1.5);
    EXPECT_NEAR(tmin[m] / days[m], st.tminMean[m], 1.5);
  }
}

INSTANTIATE_TEST_SUITE_P(Stations, Dataset, ::testing::ValuesIn(datagen::stations()),
                         [](const auto& param) { return param.param.file; });

TEST(Normals, HaveSpringAndAutumnPeaksHotSummersAndMildWinters) {
  for (const Station& st : datagen::stations()) {
    SCOPED_TRACE(st.file);
    EXPECT_GT(st.precip[4], st.precip[0]);  // May above January
    EXPECT_GT(st.precip[4], st.precip[7]);  // May above August
    EXPECT_GT(st.precip[8], st.precip[7]);  // September above August
    EXPECT_GT(st.tmaxMean[6], 30.0);        // July
    EXPECT_GT(st.tmaxMean[0], 5.0);         // January days above freezing
    EXPECT_LT(st.tminMean[0], 0.0);
  }
}

}  // namespace
}  // namespace zel::test
