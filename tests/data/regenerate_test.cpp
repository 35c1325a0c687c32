#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "data/datafiles.h"
#include "generate.h"
#include "soils.h"
#include "support/tempdir.h"
#include "weather.h"

namespace zel::test {
namespace {

TEST(Generators, RewriteTheCommittedFilesByteForByte) {
  TempDir out;
  const auto written = datagen::generateAll(out.path(), ZEL_DATAGEN_TABLES);
  ASSERT_FALSE(written.empty());
  for (const auto& f : written) {
    const std::string committed = fileBytes(installed(f));
    ASSERT_FALSE(committed.empty()) << f << " is not committed";
    EXPECT_TRUE(out.read(f) == committed) << f << " differs from what the generator writes";
  }
  // Every soil and plan file shipped comes from the generator.
  for (const char* dir : {"soils", "plans"})
    for (const auto& e : std::filesystem::directory_iterator(installed(dir))) {
      const std::string rel = std::string(dir) + "/" + e.path().filename().string();
      EXPECT_NE(std::find(written.begin(), written.end(), rel), written.end())
          << rel << " is shipped but no generator writes it";
    }
}

TEST(Generators, SameSeedSameRecordAndAnotherSeedAnotherRecord) {
  datagen::Station st = datagen::stations().front();
  const auto a = datagen::simulate(st);
  const auto b = datagen::simulate(st);
  ASSERT_EQ(a.size(), b.size());
  EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
    return x.precip == y.precip && x.tmax == y.tmax && x.tmin == y.tmin;
  }));
  st.seed += 1000;
  const auto c = datagen::simulate(st);
  std::size_t differ = 0;
  for (std::size_t i = 0; i < a.size(); ++i) differ += a[i].precip != c[i].precip;
  EXPECT_GT(differ, a.size() / 10);
}

TEST(Generators, RefuseABrokenSoilTable) {
  const std::string series = "BATES|B|why|840|0.50|well drained|x|y|z\n";
  const std::string layer = "BATES|A|230|soil|20|38|13|2.3|0|1|2|3|\n";
  {  // the sound pair is accepted
    TempDir tables;
    tables.write("soil-series.txt", series);
    tables.write("soil-layers.txt", layer);
    EXPECT_EQ(datagen::loadSoils(tables.path()).size(), 1U);
  }
  struct Case {
    const char* what;
    std::string series, layers;
  };
  const Case cases[] = {
      {"a word for a number", series, "BATES|A|230|soil|20|forty|13|2.3|0|1|2|3|\n"},
      {"a layer of an unknown series", series, "NOSUCH|A|230|soil|20|38|13|2.3|0|1|2|3|\n"},
      {"a series without layers", series + "MOKO|D|why|250|0.50|w|x|y|z\n", layer},
      {"a group that is no letter A-D", "BATES|C/D|why|840|0.50|w|x|y|z\n", layer},
      {"a structure class outside 1-4", series, "BATES|A|230|soil|20|38|13|2.3|0|1|5|3|\n"},
      {"a permeability class outside 1-6", series, "BATES|A|230|soil|20|38|13|2.3|0|1|2|7|\n"},
      {"more very fine sand than sand", series, "BATES|A|230|soil|20|38|43|2.3|0|1|2|3|\n"},
      {"the former eight-column series line", "BATES|B|950|0.50|well drained|x|y|z\n", layer},
  };
  for (const Case& c : cases) {
    TempDir tables;
    tables.write("soil-series.txt", c.series);
    tables.write("soil-layers.txt", c.layers);
    EXPECT_THROW(datagen::loadSoils(tables.path()), std::runtime_error) << c.what;
  }
}

}  // namespace
}  // namespace zel::test
