#include "core/output/comparisontable.h"

#include <gtest/gtest.h>

#include "support/smallinstall.h"

namespace zel {
namespace {

ComparedPlan withFigures(const std::string& name, const Plan& plan, double totalP,
                         double allocation) {
  ComparedPlan c;
  c.name = name;
  c.plan = plan;
  c.figures.hasTable = true;
  c.figures.totalP = totalP;
  c.figures.allocation = allocation;
  c.figures.pct = (totalP - allocation) / allocation * 100.0;
  c.figures.annualRunoff = 1.5;
  c.figures.monthTotalP[3] = 0.25;
  return c;
}

TEST(ComparisonText, DifferencesNameFieldMonthAndColumn) {
  Plan a = test::soundPlan();
  Plan b = a;
  b.Soil = "CaB  CAPTINA";
  b.months[2].LP = "150";
  b.months[4].hay = 1;
  const std::vector<ComparedPlan> plans = {withFigures("a.zel", a, 1, 2),
                                           withFigures("b.zel", b, 3, 2)};
  const auto lines = inputDifferences(plans);
  ASSERT_EQ(lines.size(), 3U);
  EXPECT_EQ(lines[0], "Dominant Soil: " + a.Soil + " | CaB  CAPTINA");
  EXPECT_EQ(lines[1], "March, Litter P2O5 (lb/acre): " +
                          (a.months[2].LP.empty() ? std::string("(empty)") : a.months[2].LP) +
                          " | 150");
  EXPECT_EQ(lines[2], "May, Hay: no hay | hay");
  // Alike plans differ in nothing; one plan has nothing to differ from.
  EXPECT_TRUE(inputDifferences({plans[0], plans[0]}).empty());
  EXPECT_TRUE(inputDifferences({plans[1]}).empty());
}

TEST(ComparisonText, TableSideBySideWithProblemsAndVerdicts) {
  Plan p = test::soundPlan();
  ComparedPlan broken;
  broken.name = "broken.zel";
  broken.plan = p;
  broken.problem = "Fertilizer rates must be numeric";
  const std::vector<ComparedPlan> plans = {withFigures("within.zel", p, 1, 2),
                                           withFigures("over.zel", p, 3, 2), broken};
  const std::string table = comparisonTable(plans);
  auto line = [&](const std::string& label) {
    const auto at = table.find(label);
    EXPECT_NE(at, std::string::npos) << label;
    return table.substr(at, table.find('\n', at) - at);
  };
  // Each column right-aligned under its plan's name.
  const std::string head = table.substr(0, table.find('\n'));
  const std::string total = line("Total P (lb/acre/year)");
  EXPECT_EQ(head.find("within.zel") + std::string("within.zel").size(), total.find("1.00") + 4);
  EXPECT_NE(total.find("3.00"), std::string::npos);
  EXPECT_NE(line("Verdict").find("within allocation (50.0% of allocation)"), std::string::npos);
  EXPECT_NE(line("Verdict").find("allocation exceeded by 50.0%"), std::string::npos);
  EXPECT_NE(table.find("broken.zel: Fertilizer rates must be numeric"), std::string::npos);
  EXPECT_NE(table.find("Inputs that differ:\n  (none)\n"), std::string::npos);
}

TEST(ComparisonText, NoAllocationIsToldInWords) {
  const std::string table = comparisonTable({withFigures("a.zel", test::soundPlan(), 1, 0.0001),
                                             withFigures("b.zel", test::soundPlan(), 1, 2)});
  EXPECT_NE(table.find("no allocation set"), std::string::npos);
  EXPECT_NE(table.find("not set"), std::string::npos);
}

TEST(ComparisonText, JsonCarriesFiguresMonthsAndEscapedTexts) {
  Plan a = test::soundPlan();
  Plan b = a;
  b.Owner = "Ann \"Q\" Owner";
  ComparedPlan failed;
  failed.name = "c.zel";
  failed.plan = a;
  failed.problem = "the model left no usable output";
  const std::string json =
      comparisonJson({withFigures("a.zel", a, 1, 2), withFigures("b.zel", b, 3, 2), failed});
  EXPECT_EQ(json.front(), '{');
  EXPECT_NE(json.find("\"name\": \"a.zel\""), std::string::npos);
  EXPECT_NE(
      json.find("\"totalP\": 3, \"allocation\": 2, \"allocationSet\": true, \"exceeded\": true"),
      std::string::npos)
      << json;
  EXPECT_NE(json.find("\"totalP\": [0,0,0,0.25,0,0,0,0,0,0,0,0]"), std::string::npos);
  EXPECT_NE(json.find("\"ok\": false, \"problem\": \"the model left no usable output\"}"),
            std::string::npos);
  EXPECT_NE(json.find("\"Ann \\\"Q\\\" Owner\""), std::string::npos);
  // Brackets and braces balance (outside strings none are used unescaped).
  int depth = 0;
  bool inText = false;
  for (std::size_t i = 0; i < json.size(); ++i) {
    if (json[i] == '\\') {
      ++i;
      continue;
    }
    if (json[i] == '"') inText = !inText;
    if (inText) continue;
    if (json[i] == '{' || json[i] == '[') ++depth;
    if (json[i] == '}' || json[i] == ']') --depth;
    ASSERT_GE(depth, 0);
  }
  EXPECT_EQ(depth, 0);
}

TEST(ComparisonText, YearsOverTheAllocationInTheTableAndTheJson) {
  ComparedPlan a = withFigures("a.zel", test::soundPlan(), 1.5, 2);
  a.figures.years = {{1975, 1.0, 1, 0.1}, {1976, 2.5, 1, 0.1}, {1977, 1.0, 1, 0.1}};
  ComparedPlan b = withFigures("b.zel", test::soundPlan(), 1.5, 2);
  const std::string table = comparisonTable({a, b});
  const auto at = table.find("Years over allocation");
  ASSERT_NE(at, std::string::npos) << table;
  const std::string row = table.substr(at, table.find('\n', at) - at);
  EXPECT_NE(row.find("1 of 3"), std::string::npos) << row;
  EXPECT_NE(row.find("0 of 0"), std::string::npos) << row;
  EXPECT_NE(table.find("1976: 2.50"), std::string::npos) << table;
  const std::string json = comparisonJson({a, b});
  EXPECT_NE(json.find("\"yearsOver\": 1, \"worstYear\": {\"year\": 1976, \"totalP\": 2.5}, "
                      "\"years\": [{\"year\": 1975, \"totalP\": 1, \"runoff\": 1, "
                      "\"sediment\": 0.1}"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"yearsOver\": 0, \"worstYear\": null, \"years\": []"), std::string::npos)
      << json;
}

}  // namespace
}  // namespace zel
