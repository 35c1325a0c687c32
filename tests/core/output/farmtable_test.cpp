#include "core/output/farmtable.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace zel {
namespace {

FarmAnswer twoFields() {
  FarmAnswer a;
  a.litterAvailable = 300;
  a.litterPlaced = 250;
  a.litterLeft = 50;
  FieldAnswer f;
  f.field = {"plans/north, \"old\".zel", "/x/north.zel", "1.5"};
  f.name = "north, \"old\".zel";
  f.acres = 38.5;
  f.allocation = 1.5;
  f.rateP2O5 = 120.26;
  f.rateN = 114.33;
  f.litterTons = 75.9;
  f.limit = FieldLimit::Nitrogen;
  f.figures.totalP = 1.234;
  f.figures.allocation = 1.5F;
  f.figures.hasTable = true;
  f.figures.years = {{1975, 1.0, 1, 1}, {1976, 1.6, 1, 1}, {1977, 2.0, 1, 1}};
  a.fields.push_back(f);
  FieldAnswer bad;
  bad.field = {"gone.zel", "gone.zel", "2"};
  bad.name = "gone.zel";
  bad.allocation = 2;
  bad.problem = "The plan file cannot be loaded: no such file";
  bad.stop = FieldAnswer::Stop::Plan;
  a.fields.push_back(bad);
  a.farmTotalP = 1.234 * 38.5;
  return a;
}

TEST(FarmTableTest, JsonHasExactlyTheNamedKeys) {
  const std::string json = farmJson(twoFields());
  std::set<std::string> keys;
  const std::regex key("\"([a-z_0-9]+)\":");
  for (auto it = std::sregex_iterator(json.begin(), json.end(), key); it != std::sregex_iterator();
       ++it)
    keys.insert((*it)[1]);
  EXPECT_EQ(keys, (std::set<std::string>{"fields", "plan", "acres", "allocation", "rate_p2o5",
                                         "rate_n", "litter_tons", "total_p", "years_over", "limit",
                                         "litter_placed", "litter_left", "farm_total_p"}));
  EXPECT_NE(json.find("\"plan\": \"plans/north, \\\"old\\\".zel\", \"acres\": 38.5, "
                      "\"allocation\": 1.5, \"rate_p2o5\": 120.26, \"rate_n\": 114.33, "
                      "\"litter_tons\": 75.9, \"total_p\": 1.234, \"years_over\": 2, "
                      "\"limit\": \"nitrogen\"}"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"plan\": \"gone.zel\", \"acres\": null, \"allocation\": 2, "
                      "\"rate_p2o5\": null"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"litter_left\": 50,"), std::string::npos);
}

TEST(FarmTableTest, TextAndCsvCarryTheSameCells) {
  const FarmAnswer a = twoFields();
  const std::string text = farmText(a);
  EXPECT_NE(text.find("Litter placed: 250.00 tons/year\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Litter left: 50.00 tons/year (must leave the farm)\n"), std::string::npos);
  EXPECT_NE(text.find("Farm total P: 47.5 lb/year\n"), std::string::npos);
  EXPECT_NE(text.find("gone.zel: The plan file cannot be loaded"), std::string::npos);
  EXPECT_TRUE(std::regex_search(
      text, std::regex("north, \"old\".zel +38.5 +1.50 +120.3 +114.3 +75.90 +1.23 +82.3 +2 of 3 "
                       " nitrogen\n")))
      << text;
  const std::string csv = farmCsv(a);
  EXPECT_EQ(csv.substr(0, csv.find('\n')),
            "Field,Acres,Allocation (lb P/acre/yr),P2O5 (lb/acre),N (lb/acre),Litter (tons),"
            "Total P (lb/acre/yr),Share of allocation (%),Years over,Limit");
  EXPECT_NE(csv.find("\n\"north, \"\"old\"\".zel\",38.5,1.50,120.3,114.3,75.90,1.23,82.3,2 of 3,"
                     "nitrogen\n"),
            std::string::npos)
      << csv;
  EXPECT_NE(csv.find("\ngone.zel,-,-,-,-,-,-,-,-,-\n"), std::string::npos) << csv;
}

}  // namespace
}  // namespace zel
