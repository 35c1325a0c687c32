#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/fixedfield.h"
#include "core/results/detailedreport.h"
#include "core/results/reportfixture.h"
#include "core/results/reportparts.h"
#include "core/results/summaryreport.h"

namespace zel {
namespace {

// The figures a run hands to the panel, the charts and the comparison are the
// very numbers the report prints, month by month and for the year.
struct ReportFiguresTest : test::ReportFixture {
  void SetUp() override {
    ReportFixture::SetUp();
    // Every month different, so a figure taken from the wrong month shows.
    // Years 3 and 4 repeat years 1 and 2.
    auto rows = test::simulatedYears(4, everyMonth());
    for (int i = 0; i < 48; ++i) {
      const double k = 1.0 + (i % 12) / 3.0 + ((i / 12) % 2 == 1 ? 0.5 : 0.0);
      rows[test::monthRowIndex(i / 12, i % 12 + 1)] = test::SbsRow{static_cast<double>(i % 12 + 1),
                                                                   20 * k,
                                                                   3 * k,
                                                                   0.7 * k,
                                                                   0.3 * k,
                                                                   0.2 * k,
                                                                   0.1 * k,
                                                                   2.5 * k};
    }
    writeModelOutput(rows);
  }
};

struct ReportCase {
  const char* name;
  bool detailed;
};

class ReportFiguresAgree : public ReportFiguresTest,
                           public ::testing::WithParamInterface<ReportCase> {};

TEST_P(ReportFiguresAgree, WithTheReportsMonthAndAnnualRows) {
  ReportFigures f;
  const bool written = GetParam().detailed
                           ? detailedreport(session, host, clock, record, reportPath(), &f)
                           : summaryreport(session, host, clock, record, reportPath(), &f);
  ASSERT_TRUE(written);
  ASSERT_TRUE(f.hasTable);
  const auto lines = linesOf(app.read("bin/output.txt"));
  double forageSum = 0;
  for (int m = 0; m < 12; ++m) {
    const auto i = static_cast<std::size_t>(m);
    const std::string& row = lines[23 + 2 * i];
    // Both reports end a month row with Total P and the available forage.
    const std::string tail = FixedField(f.monthTotalP[i], "000.00") + "      " +
                             FixedField(f.monthForage[i], "000.00") + " ";
    ASSERT_GE(row.size(), tail.size());
    EXPECT_EQ(row.substr(row.size() - tail.size()), tail) << m;
    EXPECT_NE(row.find(waterCells(f.monthPrecip[i], f.monthRunoff[i], f.monthSediment[i])),
              std::string::npos)
        << m;
    forageSum += f.monthForage[i];
  }
  // The months differ, so a mix-up of months cannot pass.
  EXPECT_NE(f.monthTotalP[0], f.monthTotalP[11]);
  const std::string& annual = lines[48];
  EXPECT_EQ(annual.substr(annual.size() - 7), FixedField(f.totalP, "000.00") + " ");
  EXPECT_NE(annual.find(waterCells(f.annualPrecip, f.annualRunoff, f.annualSediment)),
            std::string::npos);
  EXPECT_DOUBLE_EQ(f.annualForage, forageSum / 12.0);
}

INSTANTIATE_TEST_SUITE_P(Reports, ReportFiguresAgree,
                         ::testing::Values(ReportCase{"summary", false},
                                           ReportCase{"detailed", true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ReportFiguresTest, TheDetailedForageCarriesItsFactor) {
  ReportFigures summary, detailed;
  ASSERT_TRUE(summaryreport(session, host, clock, record, reportPath(), &summary));
  ASSERT_TRUE(detailedreport(session, host, clock, record, reportPath(), &detailed));
  for (std::size_t i = 0; i < 12; ++i)
    EXPECT_NEAR(detailed.monthForage[i], summary.monthForage[i] * 1.1, 1e-9) << i;
  EXPECT_EQ(detailed.monthTotalP, summary.monthTotalP);
  EXPECT_EQ(detailed.totalP, summary.totalP);
}

TEST_F(ReportFiguresTest, AnIncompleteRunCarriesNoTable) {
  std::filesystem::remove(app.file("bin/basins.sbs"));
  ReportFigures f;
  EXPECT_FALSE(summaryreport(session, host, clock, record, reportPath(), &f));
  EXPECT_TRUE(f.incompleteRun);
  EXPECT_FALSE(f.hasTable);
}

TEST_F(ReportFiguresTest, AnAllocationOfZeroIsToldApart) {
  session.plan.ALLP = "0";
  ReportFigures f;
  ASSERT_TRUE(summaryreport(session, host, clock, record, reportPath(), &f));
  EXPECT_FALSE(allocationSet(f));
  session.plan.ALLP = "0.5";
  ASSERT_TRUE(summaryreport(session, host, clock, record, reportPath(), &f));
  EXPECT_TRUE(allocationSet(f));
}

}  // namespace
}  // namespace zel
