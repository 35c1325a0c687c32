#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "data/datafiles.h"
#include "generate.h"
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
  TempDir tables;
  tables.write("soil-series.txt", "BATES|B|950|0.50|well drained|x|y|z\n");
  tables.write("soil-layers.txt", "BATES|A|300|soil|18|forty|2.2|1|1|\n");
  TempDir out;
  EXPECT_THROW(datagen::generateAll(out.path(), tables.path()), std::runtime_error);
  tables.write("soil-layers.txt", "NOSUCH|A|300|soil|18|45|2.2|1|1|\n");
  EXPECT_THROW(datagen::generateAll(out.path(), tables.path()), std::runtime_error);
}

}  // namespace
}  // namespace zel::test
